# help2man writes its own section names and the date in English: the page
# gets them in Spanish, a synopsis, and its examples one per line.
# Usage: cmake -DPAGINA=file.1 -P manual_es.cmake
file(READ "${PAGINA}" t)
string(REPLACE ".SH NAME\n" ".SH NOMBRE\n" t "${t}")
string(REPLACE ".SH SYNOPSIS\n" ".SH SINOPSIS\n" t "${t}")
string(REPLACE ".SH DESCRIPTION\n" ".SH DESCRIPCIÓN\n" t "${t}")
string(REPLACE ".SH OPTIONS\n" ".SH OPCIONES\n" t "${t}")
# The examples, one per line, in a section of their own.
string(REGEX REPLACE "\\.SS \"Ejemplos:\"\n\\.IP\n((autoclave[^\n]*\n)+)" ".SH EJEMPLOS\n.nf\n\\1.fi\n" t "${t}")
set(meses January enero February febrero March marzo April abril May mayo June junio July julio
          August agosto September septiembre October octubre November noviembre December diciembre)
list(LENGTH meses n)
math(EXPR n "${n} - 1")
foreach(i RANGE 0 ${n} 2)
  math(EXPR j "${i} + 1")
  list(GET meses ${i} en)
  list(GET meses ${j} es)
  string(REGEX REPLACE "(\\.TH [^\n]*)\"${en} ([0-9]+)\"" "\\1\"${es} de \\2\"" t "${t}")
endforeach()
file(WRITE "${PAGINA}" "${t}")
