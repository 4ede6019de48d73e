# Flavour values, compiled into the application library and checked here, at configure time.
set(LUMORA_BASE_URL "http://127.0.0.1:47810" CACHE STRING "The gateway's base address (scheme and host, no trailing '/')")
set(LUMORA_CLIENT_ID "5b1f0c9e-3a47-4c2e-9d0b-7e61a2f4c8d3" CACHE STRING "The client identifier sent as x-clientid (a 36-character UUID)")

# http is accepted only for a loopback host; everything else must be https.
set(_host_re "([A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*|\\[::1\\])")
if(LUMORA_BASE_URL MATCHES "^https://${_host_re}(:[0-9]+)?$")
elseif(LUMORA_BASE_URL MATCHES "^http://(127\\.[0-9]+\\.[0-9]+\\.[0-9]+|localhost|\\[::1\\])(:[0-9]+)?$")
else()
    message(FATAL_ERROR "LUMORA_BASE_URL '${LUMORA_BASE_URL}' must be an https origin without a trailing '/', "
                        "or an http origin on loopback")
endif()
# CMake's regular expressions have no counted repetition.
set(_h "[0-9A-Fa-f]")
set(_h4 "${_h}${_h}${_h}${_h}")
if(NOT LUMORA_CLIENT_ID MATCHES "^${_h4}${_h4}-${_h4}-${_h4}-${_h4}-${_h4}${_h4}${_h4}$")
    message(FATAL_ERROR "LUMORA_CLIENT_ID '${LUMORA_CLIENT_ID}' must be a 36-character UUID")
endif()
