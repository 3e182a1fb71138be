#!/usr/bin/env python3
"""The .xlsx workbooks of autoclave-cli hold numbers as numbers.

Reads the sheet XML inside each workbook (a zip) with the standard library:
every header cell is text and carries its unit, every cell of a numeric
column is a number cell (no t attribute) equal to what the CSV or the JSON
of the same run says, and cells without data are absent.
"""
import csv
import io
import json
import math
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile

M = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
fallos = []


def falla(t):
    fallos.append(t)
    print("FALLO:", t)


def columna(ref):
    n = 0
    for c in ref:
        if c.isalpha():
            n = n * 26 + ord(c) - 64
    return n - 1


def hoja(ruta):
    """{(row, col): (type, text)} of the first sheet, shared strings resolved."""
    with zipfile.ZipFile(ruta) as z:
        compartidas = []
        if "xl/sharedStrings.xml" in z.namelist():
            for si in ET.fromstring(z.read("xl/sharedStrings.xml")).iter(M + "si"):
                compartidas.append("".join(t.text or "" for t in si.iter(M + "t")))
        raiz = ET.fromstring(z.read("xl/worksheets/sheet1.xml"))
    celdas = {}
    for fila in raiz.iter(M + "row"):
        r = int(fila.get("r")) - 1
        for c in fila.iter(M + "c"):
            t = c.get("t", "n")
            v = c.find(M + "v")
            texto = v.text if v is not None else None
            if t == "s":
                texto = compartidas[int(texto)]
            celdas[(r, columna(c.get("r")))] = (t, texto)
    return celdas


def compara(nombre, celdas, esperadas, texto):
    numeros = 0
    for i, fila in enumerate(esperadas):
        for j, x in enumerate(fila):
            tipo, valor = celdas.get((i, j), (None, None))
            if x is None:
                continue
            if i == 0 or j in texto:
                if tipo != "s" or valor != x:
                    falla(f"{nombre} {i},{j}: texto {x!r}, hallado {tipo} {valor!r}")
            elif x == "":
                if tipo is not None:
                    falla(f"{nombre} {i},{j}: vacía, hallado {tipo} {valor!r}")
            elif tipo != "n" or not math.isclose(float(valor), float(x), rel_tol=1e-15):
                falla(f"{nombre} {i},{j}: número {x}, hallado {tipo} {valor!r}")
            else:
                numeros += 1
    print(f"{nombre}: {len(esperadas)} filas, {numeros} números")
    if numeros == 0:
        falla(f"{nombre}: ningún número")


def main():
    cli, share = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="quelvaro-xlsx-") as tmp:
        estudio, ciclo = f"{tmp}/estudio.xlsx", f"{tmp}/ciclo.xlsx"
        salida = subprocess.run([cli, "--barrido", "214:254:8", "--aspersores", "ambos", "--xlsx", estudio],
                                cwd=share, check=True, capture_output=True, text=True).stdout
        filas = list(csv.reader(io.StringIO(salida, newline="")))
        celdas = hoja(estudio)
        cabecera = [celdas.get((0, j), (None, None))[1] for j in range(len(filas[0]))]
        print("cabecera:", cabecera)
        if cabecera[0] != "Temperatura del registrador (°F)" or not all(c and "(" in c for c in cabecera[2:]):
            falla(f"cabecera del estudio {cabecera}")
        # 214 °F lies outside the cooling band: empty cells.
        compara("estudio", celdas, [cabecera] + filas[1:], {1})
        if not any(x == "" for f in filas[1:] for x in f):
            falla("el estudio no tiene celdas sin datos")

        j = json.loads(subprocess.run([cli, "--ciclo", "--json", "--tiempo-proceso", "1", "--xlsx", ciclo], cwd=share,
                                      check=True, capture_output=True, text=True).stdout)
        celdas = hoja(ciclo)
        cabecera = [celdas.get((0, k), (None, None))[1] for k in range(7)]
        print("cabecera:", cabecera)
        if cabecera[3] != "Temperatura (°F)" or cabecera[4] != "Presión absoluta (psia)":
            falla(f"cabecera del ciclo {cabecera}")
        esperadas = [cabecera]
        for p in j["ciclo"]["puntos"]:
            esperadas.append([repr(p["t_s"]), None, None] + ["" if p[k] is None else repr(p[k])
                                                              for k in ("temperatura_F", "presion_psia", "nivel_cm")])
        compara("ciclo", celdas, esperadas, {2})
        etapas = {celdas[(i, 2)][1] for i in range(1, len(esperadas)) if (i, 2) in celdas}
        if etapas != {"Venteo", "Estabilización", "Proceso", "Enfriamiento"}:
            falla(f"etapas {etapas}")
    if fallos:
        print(f"{len(fallos)} fallos")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
