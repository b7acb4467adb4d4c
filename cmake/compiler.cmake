set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# -fPIC: the whole game also goes into the library that a Java shell loads.
# -ffp-contract=off: goals and prices depend on exact single and double precision.
# Descriptors leave out the fields that keep their defaults, and GCC 12 sees overlaps in std::string that are not there.
add_compile_options(-fPIC -fno-semantic-interposition -ffp-contract=off
                    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)

if(QUILLAN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

set(QUILLAN_STANDARD_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <string>
                             <string_view> <unordered_map> <variant> <vector>)
