#!/usr/bin/env python3
"""LibreOffice Calc reads what autoclave-cli writes for spreadsheets.

The study (CSV with "," and with ";" and decimal comma, and .xlsx) and the
cycle (.xlsx) are converted headless to flat ODS, whose cells say their
type: every cell of a numeric column must be a float equal to the number
written (or empty where the program has no data), and the text columns
text. Exit 77 (skipped) when soffice is not installed.
"""
import csv
import math
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

NS = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}
fallos = []


def falla(texto):
    fallos.append(texto)
    print("FALLO:", texto)


def celdas(fila):
    """(type, value, text) of each cell of a table:table-row, repeats expanded."""
    r = []
    for c in fila:
        if c.tag not in (f"{{{NS['table']}}}table-cell", f"{{{NS['table']}}}covered-table-cell"):
            continue
        n = int(c.get(f"{{{NS['table']}}}number-columns-repeated", "1"))
        tipo = c.get(f"{{{NS['office']}}}value-type")
        valor = c.get(f"{{{NS['office']}}}value")
        texto = "".join(p.text or "" for p in c.iter(f"{{{NS['text']}}}p"))
        r.extend([(tipo, valor, texto)] * min(n, 64))
    return r


def lee_fods(ruta):
    """The first sheet's rows, trailing empty cells and rows dropped."""
    raiz = ET.parse(ruta).getroot()
    hoja = raiz.find(".//table:table", NS)
    filas = []
    for f in hoja.iter(f"{{{NS['table']}}}table-row"):
        c = celdas(f)
        while c and c[-1][0] is None and not c[-1][2]:
            c.pop()
        n = int(f.get(f"{{{NS['table']}}}number-rows-repeated", "1"))
        if c:
            filas.extend([c] * min(n, 1))
    return filas


def convierte(soffice, perfil, entrada, salida, filtro=None):
    orden = [soffice, f"-env:UserInstallation=file://{perfil}", "--headless", "--norestore"]
    if filtro:
        orden.append(f"--infilter={filtro}")
    orden += ["--convert-to", "fods", "--outdir", salida, entrada]
    subprocess.run(orden, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=240)
    fods = os.path.join(salida, os.path.splitext(os.path.basename(entrada))[0] + ".fods")
    if not os.path.exists(fods):
        raise SystemExit(f"LibreOffice no convirtió {entrada}")
    return fods


def compara(nombre, leidas, esperadas, columnas_texto):
    """`esperadas`: header and rows of strings ('' = empty), numbers in '.' form."""
    if len(leidas) != len(esperadas):
        falla(f"{nombre}: {len(leidas)} filas leídas, {len(esperadas)} escritas")
        return
    numericas = 0
    for i, (l, e) in enumerate(zip(leidas, esperadas)):
        l = l + [(None, None, "")] * (len(e) - len(l))
        for j, x in enumerate(e):
            tipo, valor, texto = l[j]
            if i == 0 or j in columnas_texto:
                if tipo not in (None, "string") or texto != x:
                    falla(f"{nombre} fila {i + 1} columna {j + 1}: texto {x!r}, leído {tipo} {texto!r}")
                continue
            if x == "":
                if tipo is not None or texto:
                    falla(f"{nombre} fila {i + 1} columna {j + 1}: vacía, leída {tipo} {texto!r}")
                continue
            if tipo != "float":
                falla(f"{nombre} fila {i + 1} columna {j + 1}: {x} leído como {tipo} {texto!r}")
                continue
            numericas += 1
            if not math.isclose(float(valor), float(x), rel_tol=1e-12, abs_tol=1e-300):
                falla(f"{nombre} fila {i + 1} columna {j + 1}: {x} leído como {valor}")
    print(f"{nombre}: {len(leidas)} filas, {numericas} celdas numéricas")
    if numericas == 0:
        falla(f"{nombre}: ninguna celda numérica")


def main():
    cli, share = sys.argv[1], sys.argv[2]
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if not soffice:
        print("soffice no está instalado (paquete libreoffice-calc-nogui): prueba omitida")
        return 77
    with tempfile.TemporaryDirectory(prefix="quelvaro-hojas-") as tmp:
        perfil = os.path.join(tmp, "perfil")

        def ejecuta(*args):
            subprocess.run([cli, *args], cwd=share, check=True, stdout=subprocess.DEVNULL)

        coma, pyc = os.path.join(tmp, "coma.csv"), os.path.join(tmp, "puntoycoma.csv")
        estudio, ciclo = os.path.join(tmp, "estudio.xlsx"), os.path.join(tmp, "ciclo.xlsx")
        # 216 and 260 °F lie outside the cooling fits' band: empty cells there.
        barrido = ["--barrido", "216:260:4", "--aspersores", "ambos"]
        ejecuta(*barrido, "--salida", coma, "--xlsx", estudio)
        ejecuta(*barrido, "--separador", "puntoycoma", "--salida", pyc)
        ejecuta("--xlsx", ciclo, "--tiempo-proceso", "2")
        ciclo_csv = subprocess.run([cli, "--ciclo", "--json", "--tiempo-proceso", "2"], cwd=share, check=True,
                                   capture_output=True, text=True).stdout

        with open(coma, newline="", encoding="utf-8") as f:
            filas_coma = list(csv.reader(f))
        with open(pyc, newline="", encoding="utf-8") as f:
            filas_pyc = [[x.replace(",", ".") if i else x for i, x in enumerate(r)] if n else r
                         for n, r in enumerate(csv.reader(f, delimiter=";"))]
        if filas_coma[1:] != filas_pyc[1:]:
            falla("los dos dialectos no escriben los mismos números")

        compara("CSV con comas", lee_fods(convierte(soffice, perfil, coma, os.path.join(tmp, "a"), "CSV:44,34,76,1")),
                filas_coma, {1})
        compara("CSV con punto y coma",
                lee_fods(convierte(soffice, perfil, pyc, os.path.join(tmp, "b"), "CSV:59,34,76,1,,3082")),
                [filas_pyc[0]] + filas_pyc[1:], {1})

        leido = lee_fods(convierte(soffice, perfil, estudio, os.path.join(tmp, "c")))
        cabecera = [t for _, _, t in leido[0]]
        if not cabecera or "°F" not in cabecera[0] or len(cabecera) != len(filas_coma[0]):
            falla(f"libro del estudio: cabecera {cabecera}")
        compara("libro del estudio", leido, [cabecera] + filas_coma[1:], {1})

        import json
        puntos = json.loads(ciclo_csv)["ciclo"]["puntos"]
        leido = lee_fods(convierte(soffice, perfil, ciclo, os.path.join(tmp, "d")))
        cabecera = [t for _, _, t in leido[0]]
        esperadas = [cabecera]
        for p in puntos:
            fila = [repr(p["t_s"]), None, None]
            fila += ["" if p[k] is None else repr(p[k]) for k in ("temperatura_F", "presion_psia", "nivel_cm")]
            esperadas.append(fila + [None])
        # Minutes, stage names and F0 (not in the JSON) are checked for their kind only.
        for i, l in enumerate(leido[1:], 1):
            l = l + [(None, None, "")] * (7 - len(l))
            esperadas[i][1] = l[1][1] if l[1][0] == "float" else "x"
            esperadas[i][2] = l[2][2]
            esperadas[i][6] = "" if l[6][0] is None and not l[6][2] else (l[6][1] if l[6][0] == "float" else "x")
        compara("libro del ciclo", leido, esperadas, {2})
    if fallos:
        print(f"{len(fallos)} fallos")
        return 1
    print("LibreOffice lee como números cada columna numérica")
    return 0


if __name__ == "__main__":
    sys.exit(main())
