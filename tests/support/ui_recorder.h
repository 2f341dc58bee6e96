#pragma once
// A component whose handlers record their calls as text ("Two(7,\"a\")"), for click-list,
// template and input tests.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/arg.h"
#include "engine/ui/handlers.h"

namespace uitest {

enum class Screen { none = 0, lobby = 10, shop = 20 };
enum class Other { a = 0, b = 1 };

class Recorder : public eng::Component {
public:
    std::vector<std::string> calls;

    void Plain();
    void OneInt(std::int32_t v);
    void Two(std::int32_t v, const std::string& s);
    void Three(std::int32_t a, std::int32_t b, std::int32_t c);
    void Mixed(bool b, std::int64_t l, float f, std::string s, eng::ui::ObjectRef o, Screen e);
    void OpenScreen(Screen s);
    // Destroys the recorder's own object, as a popup's close button does.
    void CloseSelf();

    static void bind_handlers(eng::ui::Handlers<Recorder>& table);
};

// A derived class whose table falls back to the recorder's.
class SubRecorder : public Recorder {
public:
    void Extra(std::int32_t v);
    static void bind_handlers(eng::ui::Handlers<SubRecorder>& table);
};

}  // namespace uitest

namespace test_support {

// The click list of the object's button as "method(arg, arg); ..."; "(no button)" without
// one and "(missing)" for no object.
std::string ClickBindings(const eng::Object* object);

}  // namespace test_support
