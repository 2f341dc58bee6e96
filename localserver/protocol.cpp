/*
 * Decides whether a form post can be served and pulls its kind, sub-kind and data out of the
 * fields. The checks run in a fixed order: fields present, kind, sub-kind, then version. The first
 * that fails logs a line and puts the reply to send in `refusal`, leaving what was parsed before
 * it in the result.
 */
#include "localserver/protocol.h"

#include <fmt/format.h>

#include "localserver/form.h"

namespace localserver {

namespace {

const FormField* Find(const FormFields& fields, std::string_view name) {
  for (const auto& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

// A kind below 0 is sent as 0, so an unreadable type gives "0,False,bad type". The sub-kind is
// passed as -1, which FailureHeader also turns into 0: kind 40 gives "40,False,0,bad subkind".
Reply BadRequest(int kind, std::string_view reason) {
  return {400, FailureHeader(kind < 0 ? 0 : kind, -1, reason)};
}

}  // namespace

std::string FailureHeader(int kind, int sub_kind, std::string_view reason) {
  std::string text = fmt::format("{},False", kind);
  if (kind == kTotalPacket) text += fmt::format(",{}", sub_kind < 0 ? 0 : sub_kind);
  if (!reason.empty()) text += fmt::format(",{}", reason);
  return text;
}

// `expected` must name "data", "type" and "version": after the presence loop their lookups are
// dereferenced without a null check.
CheckedPost CheckPost(const FormFields& fields, std::span<const std::string_view> expected,
                      std::string_view protocol_version, std::string_view server,
                      Recorder& recorder) {
  CheckedPost out;
  // Read ahead of the presence check so that a refusal for a missing field can still carry the
  // kind.
  const FormField* type = Find(fields, "type");
  if (type) {
    const auto kind = ParseWholeNumber(type->value);
    if (kind && *kind >= 0 && *kind <= kMaxKind) out.kind = static_cast<int>(*kind);
  }
  for (const auto name : expected) {
    if (!Find(fields, name)) {
      recorder.log(fmt::format("{}: refused post without field '{}'", server, name));
      out.refusal = BadRequest(out.kind, fmt::format("missing {}", name));
      return out;
    }
  }
  if (out.kind < 0) {
    recorder.log(fmt::format("{}: refused post with request kind '{}'", server, type->value));
    out.refusal = BadRequest(-1, "bad type");
    return out;
  }
  out.data = Find(fields, "data")->value;
  if (out.kind == kTotalPacket) {
    const auto sub = ParseWholeNumber(std::string_view(out.data).substr(0, out.data.find(',')));
    if (!sub || *sub < 0 || *sub > kMaxSubKind) {
      recorder.log(fmt::format("{}: refused PT_Totalpacket with data '{}'", server, out.data));
      out.refusal = BadRequest(out.kind, "bad subkind");
      return out;
    }
    out.sub_kind = static_cast<int>(*sub);
  }
  const std::string& version = Find(fields, "version")->value;
  if (!ParseWholeNumber(version)) {
    recorder.log(fmt::format("{}: refused post with version '{}'", server, version));
    out.refusal = BadRequest(out.kind, "bad version");
    return out;
  }
  if (version != protocol_version) {
    recorder.log(fmt::format("{}: version {} is not {}", server, version, protocol_version));
    out.refusal = Reply{200, "versionerror"};
    return out;
  }
  // Every expected name is known to be present here, so a differing count means extra or repeated
  // fields. The result is only logged.
  bool in_order = fields.size() == expected.size();
  for (size_t i = 0; in_order && i < expected.size(); ++i) in_order = fields[i].name == expected[i];
  if (!in_order) {
    std::string names;
    for (const auto& f : fields) names += (names.empty() ? "" : ",") + f.name;
    recorder.log(fmt::format("{}: fields out of the expected order: {}", server, names));
  }
  return out;
}

}  // namespace localserver
