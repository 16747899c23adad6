# Fixed values of the build. Each can be overridden at configure time (-D...).
set(BRENMARCH_ASSET_SIGNATURE "BRENMARCH" CACHE STRING "Leading bytes that mark an XXTEA-encrypted asset")
set(BRENMARCH_ASSET_KEY "ostvik-brenmarch-assets" CACHE STRING "XXTEA key of encrypted assets")
set(BRENMARCH_DB_KEY_DEFAULT "Brenmarch@Ostvik#2026save" CACHE STRING "Built-in default save key (25 characters, never changes)")
set(BRENMARCH_ANALYTICS_KEY "brenmarch-desktop-analytics" CACHE STRING "Analytics application key")
set(BRENMARCH_GAME_SERVER "http://127.0.0.1:3598" CACHE STRING "Game server base URL")
set(BRENMARCH_WALLET_SERVER "http://127.0.0.1:4001" CACHE STRING "Wallet server base URL")
set(BRENMARCH_TESTER_IDS "" CACHE STRING "Comma-separated tester account ids")

string(LENGTH "${BRENMARCH_DB_KEY_DEFAULT}" _db_key_len)
if(NOT _db_key_len EQUAL 25)
  message(FATAL_ERROR "BRENMARCH_DB_KEY_DEFAULT must be 25 characters")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
add_library(brenmarch_build_settings INTERFACE)
target_include_directories(brenmarch_build_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
