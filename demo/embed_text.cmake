# Writes a C++ source that holds the text of INPUT as the string_view NAME.
file(READ "${INPUT}" text)
set(delimiter "form")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the raw string's end marker")
endif()
file(WRITE "${OUTPUT}"
  "#include \"${HEADER}\"\n\nconst std::string_view ${NAME} = R\"${delimiter}(${text})${delimiter}\";\n")
