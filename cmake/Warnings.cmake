# -Wall -Wextra everywhere; a CI build (CI=true in the environment) turns
# every warning into an error so that none slips in unnoticed.
add_compile_options(-Wall -Wextra)
if("$ENV{CI}" STREQUAL "true")
  add_compile_options(-Werror)
endif()
