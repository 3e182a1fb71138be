# The generated page of autoclave-cli reads in Spanish: its section names, a
# synopsis, and one example per line (no-fill block).
# Usage: cmake -DPAGINA=autoclave-cli.1 -P comprueba_manual.cmake
file(READ "${PAGINA}" t)
foreach(seccion ".SH NOMBRE\n" ".SH SINOPSIS\n.B autoclave-cli\n" ".SH DESCRIPCIÓN\n" ".SH EJEMPLOS\n.nf\nautoclave"
                ".fi\n.SH ARCHIVOS\n")
  string(FIND "${t}" "${seccion}" i)
  if(i EQUAL -1)
    message(FATAL_ERROR "falta «${seccion}» en ${PAGINA}")
  endif()
endforeach()
foreach(ingles ".SH NAME" ".SH SYNOPSIS" ".SH DESCRIPTION" ".SH OPTIONS" "Ejemplos:")
  string(FIND "${t}" "${ingles}" i)
  if(NOT i EQUAL -1)
    message(FATAL_ERROR "«${ingles}» sigue en ${PAGINA}")
  endif()
endforeach()
string(REGEX MATCH "\\.TH [^\n]*" th "${t}")
if(th MATCHES "January|February|March|April|May|June|July|August|September|October|November|December")
  message(FATAL_ERROR "fecha en inglés: ${th}")
endif()
