#pragma once

#include "zentrel_authentication_token/access_token_model.h"
#include "zentrel_authentication_token/user_model.h"

#include "zentrel_barbarian/stored_type_name.h"

namespace zentrel_barbarian {

// The type names under which the typed storage keeps the token store's two models.
template <> struct StoredTypeName<zentrel_authentication_token::AccessTokenModel> {
    static constexpr const char* value = "AccessTokenModel";
};
template <> struct StoredTypeName<zentrel_authentication_token::UserModel> {
    static constexpr const char* value = "UserModel";
};

} // namespace zentrel_barbarian
