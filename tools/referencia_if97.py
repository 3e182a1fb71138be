#!/usr/bin/python3
"""Valores de referencia IAPWS-IF97 de saturacion, en las unidades de la tabla.

    /usr/bin/python3 tools/referencia_if97.py T t1 t2 ...   (t en F)
        una linea por temperatura: t p hf hfg hg
    /usr/bin/python3 tools/referencia_if97.py P p1 p2 ...   (p en psia)
        una linea por presion:     p t hf hfg hg

F, psia y Btu/lb con la entalpia del liquido nula en el punto triple, igual
que propiedades.txt; separados por un blanco, 10 cifras significativas.
Sirve a las pruebas que comparan la interpolacion de la tabla con IF97.
"""

import os
import sys

sys.dont_write_bytecode = True     # no dejar __pycache__ en tools/
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_tablas import saturacion_p, saturacion_t  # noqa: E402

USO = "uso: referencia_if97.py T t1 [t2 ...] | P p1 [p2 ...]"


def lineas(clave, valores):
    if clave == "T":
        columnas, funcion = ("t", "p", "hf", "hfg", "hg"), saturacion_t
    elif clave == "P":
        columnas, funcion = ("p", "t", "hf", "hfg", "hg"), saturacion_p
    else:
        raise ValueError(clave)
    for v in valores:
        fila = funcion(v)
        yield " ".join("%.10g" % fila[c] for c in columnas)


def main(argv):
    if len(argv) < 2 or argv[0] not in ("T", "P"):
        print(USO, file=sys.stderr)
        return 2
    try:
        valores = [float(a) for a in argv[1:]]
    except ValueError as e:
        print("%s\n%s" % (e, USO), file=sys.stderr)
        return 2
    for linea in lineas(argv[0], valores):
        print(linea)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
