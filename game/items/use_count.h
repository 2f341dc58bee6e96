#pragma once

#include <cstdint>
#include <string>

class ProcessButton;
namespace eng {
class Object;
}

// The shared quantity popup of the goods-use part, for the sources that build their counts
// with it and need no more of that part: each forwards to the part's function of the same
// name, so a change to the part's layout does not rebuild them.
namespace use_count {

eng::Object* CreateUseCount(ProcessButton& ui);
bool SetUseCountRange(ProcessButton& ui, int64_t max);
void UpdateInit(ProcessButton& ui, std::string goodsId, std::string maxCount);
std::string GetUseCountAll(ProcessButton& ui);
void UpdateUseCountAll(ProcessButton& ui);
void ClickCountAll(ProcessButton& ui, std::string goodsId, std::string maxCount);

}  // namespace use_count
