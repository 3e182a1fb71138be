#!/usr/bin/env python3
"""Writes docs/registro_ejemplo.csv: a logger's file of a run like the help's
worked example (218 ºF on the recorder, 20 min of process), as a Spanish
logger program exports it (semicolons, decimal comma, date and time columns,
"a. m."/"p. m."). The retort comes up to about 234.7 ºF and loses 4 ºF for
three minutes in the middle of the hold (a drop of steam pressure); a jar
(50 mm across, 60 mm high) and a retort pouch (15 mm thick) follow it by the exact
conduction solution (series of the finite cylinder and of the slab, summed
over the retort's straight pieces). Standard library only."""
import math
import os

ALFA = 1.7e-7  # m²/s, a food of water-like diffusivity


def j(n, x):
    # Bessel function of the first kind: its power series up to x = 20, then
    # Hankel's asymptotic expansion (the series loses every digit beyond).
    if x > 20:
        mu, o = 4 * n * n, 8 * x
        p = 1 - (mu - 1) * (mu - 9) / (2 * o ** 2) + (mu - 1) * (mu - 9) * (mu - 25) * (mu - 49) / (24 * o ** 4)
        q = (mu - 1) / o - (mu - 1) * (mu - 9) * (mu - 25) / (6 * o ** 3)
        chi = x - (n / 2 + 0.25) * math.pi
        return math.sqrt(2 / (math.pi * x)) * (p * math.cos(chi) - q * math.sin(chi))
    s, termino, k = 0.0, (x / 2) ** n / math.factorial(n), 0
    while abs(termino) > 1e-17 or k < 5:
        s += termino
        k += 1
        termino *= -(x / 2) ** 2 / (k * (k + n))
    return s


def ceros_j0(n):
    ceros = []
    for m in range(1, n + 1):
        x = (m - 0.25) * math.pi
        for _ in range(30):
            x += j(0, x) / j(1, x)
        ceros.append(x)
    return ceros


def modos_lata(R, L, n=30):
    cil = [(2 / (l * j(1, l)), l * l / (R * R)) for l in ceros_j0(n)]
    losa = [(4 * (-1) ** k / ((2 * k + 1) * math.pi), ((2 * k + 1) * math.pi / 2) ** 2 / (L * L)) for k in range(n)]
    return [(a * b, ALFA * (ka + kb)) for a, ka in cil for b, kb in losa]


def modos_bolsa(L, n=60):
    return [(4 * (-1) ** k / ((2 * k + 1) * math.pi), ALFA * ((2 * k + 1) * math.pi / 2) ** 2 / (L * L)) for k in range(n)]


def centro(t, ts, Ts, modos):
    T = Ts[0]
    for i in range(len(ts) - 1):
        if ts[i] >= t:
            break
        a, b = ts[i], min(t, ts[i + 1])
        pendiente = (Ts[i + 1] - Ts[i]) / (ts[i + 1] - ts[i])
        resto = sum(c * (math.exp(-k * (t - b)) - math.exp(-k * (t - a))) / k for c, k in modos)
        T += pendiente * ((b - a) - resto)
    return T


def autoclave(t, ts, Ts):
    for i in range(len(ts) - 1):
        if t <= ts[i + 1]:
            return Ts[i] + (Ts[i + 1] - Ts[i]) * (t - ts[i]) / (ts[i + 1] - ts[i])
    return Ts[-1]


def c(f):
    return (f - 32) / 1.8


def main():
    # s from the first reading; steam goes on at 120 s.
    vapor = 120
    ts = [0, vapor, vapor + 92.5, vapor + 404, vapor + 900, vapor + 960, vapor + 1140, vapor + 1200,
          vapor + 1604, vapor + 1840, vapor + 2400]
    Ts = [84.2, 84.2, 212.0, 234.7, 234.7, 230.7, 230.7, 234.7, 234.7, 152.6, 110.0]
    frasco = modos_lata(0.025, 0.030)
    bolsa = modos_bolsa(0.0075)
    filas = ['"Título de la gráfica: Ensayo de penetración 1"',
             '"#";"Fecha";"Tiempo, GMT+01:00";"Temp, °C (autoclave)";"Temp, °C (frasco, centro)";'
             '"Temp, °C (bolsa, centro)";"Acoplador conectado"']
    inicio = 10 * 3600 + 58 * 60  # 10:58:00 a. m.
    for i, t in enumerate(range(0, 2401, 10)):
        reloj = inicio + t
        h, m, s = reloj // 3600, reloj // 60 % 60, reloj % 60
        meridiano = "a. m." if h < 12 else "p. m."
        h12 = h % 12 or 12
        valores = [c(autoclave(t, ts, Ts)), c(centro(t, ts, Ts, frasco)), c(centro(t, ts, Ts, bolsa))]
        celdas = [str(i + 1), "14/03/24", f"{h12:02d}:{m:02d}:{s:02d} {meridiano}"]
        celdas += [f"{v:.2f}".replace(".", ",") for v in valores]
        celdas.append("Registrado" if i == 0 else "")
        filas.append(";".join(celdas))
    destino = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "docs", "registro_ejemplo.csv")
    with open(destino, "w", encoding="utf-8-sig", newline="") as f:
        f.write("\r\n".join(filas) + "\r\n")


if __name__ == "__main__":
    main()
