#pragma once

namespace zentrel_barbarian {

// The type name under which Barbarian stores a model, e.g. "AccessTokenModel". Each model that is stored
// specialises this beside its definition:
//   template <> struct StoredTypeName<AccessTokenModel> { static constexpr const char* value = "..."; };
template <class Model> struct StoredTypeName;

} // namespace zentrel_barbarian
