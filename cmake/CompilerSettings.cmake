# One place for the settings every target shares.
add_library(tavinor_settings INTERFACE)
target_compile_features(tavinor_settings INTERFACE cxx_std_20)
target_compile_options(tavinor_settings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Wnon-virtual-dtor)
if(TAVINOR_WERROR)
    target_compile_options(tavinor_settings INTERFACE -Werror)
endif()
target_compile_definitions(tavinor_settings INTERFACE
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_STRICT_ITERATORS
    TAVINOR_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    TAVINOR_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    TAVINOR_VERSION_REVISION=${PROJECT_VERSION_PATCH})
