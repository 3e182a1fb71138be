#!/usr/bin/python3
"""Genera las cuatro tablas de datos fisicos que lee el simulador.

    /usr/bin/python3 tools/gen_tablas.py [--salida DIR] [--latitud GRADOS]

Escribe en DIR (por omision share/ junto a tools/):
  propiedades.txt           vapor y agua saturados, IAPWS-IF97, unidades inglesas
  Propiedades del aire.txt  aire seco a 1 atm (Lemmon et al. 2000/2004, iapws)
  temperatura.txt           correccion por temperatura del barometro de mercurio
  latitud.txt               correccion por gravedad (latitud) del barometro

Un registro por linea, numeros separados por comas, punto decimal, ASCII.
La salida es determinista: dos ejecuciones escriben los mismos bytes.
Necesita python3-iapws de Debian.
"""

import argparse
import math
import os
import sys

from iapws import IAPWS97
from iapws.humidAir import Air

# ---------------------------------------------------------------------------
# Factores de conversion exactos (definiciones de 1959 de la yarda y la libra,
# Btu de la tabla internacional).
PIE_M = 0.3048                      # 1 ft = 0.3048 m
LIBRA_KG = 0.45359237               # 1 lb = 0.45359237 kg
G0 = 9.80665                        # gravedad normal, m/s2 (exacta)
PSI_KPA = LIBRA_KG * G0 / (0.0254 ** 2) / 1000.0  # 1 psi = 6.894757293168 kPa
BTU_LB_KJ_KG = 2.326                # 1 Btu(IT)/lb = 2.326 kJ/kg
BTU_LBF_KJ_KGK = 4.1868             # 1 Btu(IT)/(lb.F) = 4.1868 kJ/(kg.K)
FT3_LB_M3_KG = PIE_M ** 3 / LIBRA_KG  # 1 ft3/lb = 0.062427960576 m3/kg
# 1 Btu(IT)/(h.ft.F) = 1055.05585262 J / (3600 s * 0.3048 m * 5/9 K)
#                    = 1.730734666 W/(m.K)
BTU_J = BTU_LB_KJ_KG * 1000.0 * LIBRA_KG
BTU_HFTF_W_MK = BTU_J / (3600.0 * PIE_M * 5.0 / 9.0)
G_FT_S2 = 32.174                    # gravedad para g.beta/nu2, ft/s2
P_ATM_MPA = 0.101325                # 1 atm


def f_a_k(t_f):
    """Grados Fahrenheit a kelvin: 1 F = 5/9 K, 32 F = 273.15 K."""
    return (t_f - 32.0) * 5.0 / 9.0 + 273.15


def k_a_f(t_k):
    return (t_k - 273.15) * 9.0 / 5.0 + 32.0


def psi_a_mpa(p_psi):
    return p_psi * PSI_KPA / 1000.0


def mpa_a_psi(p_mpa):
    return p_mpa * 1000.0 / PSI_KPA


# ---------------------------------------------------------------------------
# Vapor saturado.
#
# IF97 anula la energia interna del liquido en el punto triple (273.16 K),
# donde su entalpia vale p.v = 0.00061 kJ/kg. Las tablas inglesas toman cero
# la entalpia del liquido en ese punto, de modo que se resta ese valor.
T_TRIPLE_F = 32.018                 # 273.16 K
H_CERO = IAPWS97(T=f_a_k(T_TRIPLE_F), x=0).h   # kJ/kg


def _fila(liq, vap):
    hf = (liq.h - H_CERO) / BTU_LB_KJ_KG
    hg = (vap.h - H_CERO) / BTU_LB_KJ_KG
    return {
        "t": k_a_f(liq.T),
        "p": mpa_a_psi(liq.P),
        "vf": liq.v / FT3_LB_M3_KG,
        "vg": vap.v / FT3_LB_M3_KG,
        "hf": hf,
        "hfg": hg - hf,
        "hg": hg,
    }


def saturacion_t(t_f):
    """Propiedades de saturacion a t_f (F): t, p, vf, vg, hf, hfg, hg."""
    t_k = f_a_k(t_f)
    fila = _fila(IAPWS97(T=t_k, x=0), IAPWS97(T=t_k, x=1))
    fila["t"] = t_f
    return fila


def saturacion_p(p_psi):
    """Propiedades de saturacion a p_psi (psia)."""
    p_mpa = psi_a_mpa(p_psi)
    fila = _fila(IAPWS97(P=p_mpa, x=0), IAPWS97(P=p_mpa, x=1))
    fila["p"] = p_psi
    return fila


def temperaturas_vapor():
    """Las 90 temperaturas de la tabla de vapor, en F.

    Entre 100 y 200 F cada 2 F y entre 200 y 300 F cada 4 F: la presion
    crece casi exponencialmente con la temperatura y la recta entre filas
    vecinas debe quedar a menos de 0.1 % de ella en todo el intervalo de
    trabajo (114..272 F, 2.9..45 psia). Fuera de el, pasos mas largos.
    """
    ts = [T_TRIPLE_F] + list(range(40, 100, 10))
    ts += list(range(100, 200, 2))
    ts += list(range(200, 301, 4))
    ts += list(range(320, 441, 20))
    return [float(t) for t in ts]


COLUMNAS_VAPOR = ("t", "p", "vf", "vg", "hf", "hfg", "hg")


def tabla_vapor():
    return [[f[c] for c in COLUMNAS_VAPOR]
            for f in map(saturacion_t, temperaturas_vapor())]


# ---------------------------------------------------------------------------
# Aire seco a 1 atm. Ecuacion de estado de Lemmon et al. (2000) y
# viscosidad y conductividad de Lemmon y Jacobsen (2004), tal como las
# implementa iapws.humidAir.Air.

def temperaturas_aire():
    return [float(t) for t in range(-20, 261, 20)]


def propiedades_aire(t_f):
    """T, rho, cp, mu, nu, k, alfa, Pr, beta, g.beta/nu2 en unidades inglesas."""
    a = Air(T=f_a_k(t_f), P=P_ATM_MPA)
    rho = a.rho * FT3_LB_M3_KG                   # lb/ft3
    cp = a.cp / BTU_LBF_KJ_KGK                   # Btu/(lb.F)
    mu = a.mu * PIE_M / LIBRA_KG                 # lb/(ft.s)
    nu = mu / rho                                # ft2/s
    k = a.k / BTU_HFTF_W_MK                      # Btu/(h.ft.F)
    alfa = k / (rho * cp)                        # ft2/h
    pr = mu * 3600.0 * cp / k                    # mu en lb/(ft.h)
    beta = 1.0 / (t_f + 459.67)                  # gas ideal, 1/R
    gbnu2 = G_FT_S2 * beta / nu ** 2             # 1/(ft3.F)
    return [t_f, rho, cp, mu, nu, k, alfa, pr, beta, gbnu2]


def tabla_aire():
    return [propiedades_aire(t) for t in temperaturas_aire()]


# ---------------------------------------------------------------------------
# Barometro de mercurio con escala de laton.
#
# Reduccion a 0 C de la lectura B tomada a t C:
#   C = -B (beta - alfa) t / (1 + beta t)
# con la dilatacion cubica del mercurio y la lineal del laton.
BETA_HG = 1.818e-4                  # 1/C
ALFA_LATON = 1.84e-5                # 1/C
LECTURAS_MMHG = (680.0, 700.0, 720.0, 740.0)


def correccion_temperatura(lectura, t_c):
    return -lectura * (BETA_HG - ALFA_LATON) * t_c / (1.0 + BETA_HG * t_c)


def tabla_temperatura():
    return [[float(t)] + [correccion_temperatura(b, t) for b in LECTURAS_MMHG]
            for t in range(20, 35)]


# Gravedad normal a nivel del mar, formula internacional de 1980 (GRS80) en la
# forma cerrada de Somigliana:
#   g = ge (1 + k sin2 phi) / sqrt(1 - e2 sin2 phi)
GE_GRS80 = 9.7803267715             # m/s2 en el ecuador
K_GRS80 = 0.001931851353
E2_GRS80 = 0.00669438002290


def gravedad(latitud):
    s2 = math.sin(math.radians(latitud)) ** 2
    return GE_GRS80 * (1.0 + K_GRS80 * s2) / math.sqrt(1.0 - E2_GRS80 * s2)


def correccion_latitud(lectura, latitud):
    """Lo que hay que restar a la lectura para llevarla a gravedad normal.

    Positiva donde la gravedad local es menor que la normal, porque la misma
    presion sostiene alli una columna de mercurio mas alta.
    """
    return lectura * (G0 - gravedad(latitud)) / G0


def tabla_latitud(latitud):
    cabecera = [latitud] + list(LECTURAS_MMHG) + [0.0]      # altitud 0 m
    datos = [correccion_latitud(b, latitud) for b in LECTURAS_MMHG]
    datos += [gravedad(latitud), G0]
    return [cabecera, datos]


# ---------------------------------------------------------------------------
# Escritura.

def _numero(x, formato):
    texto = formato % x
    if texto.startswith("-") and float(texto) == 0.0:
        texto = texto[1:]           # sin "-0.00"
    return texto


def _lineas(filas, formatos):
    """Un registro por linea; formatos es uno para todo o uno por columna."""
    lineas = []
    for fila in filas:
        fmts = [formatos] * len(fila) if isinstance(formatos, str) else formatos
        lineas.append(",".join(_numero(x, f) for x, f in zip(fila, fmts)))
    return "".join(linea + "\n" for linea in lineas)


def contenidos(latitud):
    """Nombre de archivo -> texto de las cuatro tablas."""
    cabecera, datos = tabla_latitud(latitud)
    return {
        # 8 cifras significativas: mas de las que guarda un float de 32 bits.
        "propiedades.txt": _lineas(tabla_vapor(), "%.8g"),
        "Propiedades del aire.txt": _lineas(tabla_aire(), "%.8g"),
        # Centesimas de mmHg, como las tablas de barometria.
        "temperatura.txt": _lineas(tabla_temperatura(),
                                   ["%.0f"] + ["%.2f"] * 4),
        "latitud.txt": _lineas([cabecera], "%.6g")
        + _lineas([datos], ["%.4f"] * 4 + ["%.6f"] * 2),
    }


def main(argv=None):
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--salida", default=os.path.join(raiz, "share"),
                    help="carpeta donde escribir (por omision share/)")
    ap.add_argument("--latitud", type=float, default=10.0,
                    help="latitud del lugar en grados, norte o sur "
                         "(por omision 10)")
    args = ap.parse_args(argv)
    if not -90.0 <= args.latitud <= 90.0:
        ap.error("la latitud debe estar entre -90 y 90 grados")
    os.makedirs(args.salida, exist_ok=True)
    for nombre, texto in contenidos(args.latitud).items():
        with open(os.path.join(args.salida, nombre), "w", encoding="ascii",
                  newline="\n") as f:
            f.write(texto)
    return 0


if __name__ == "__main__":
    sys.exit(main())
