#!/usr/bin/python3
"""Pruebas de las tablas de datos fisicos de share/ y de su generador.

    /usr/bin/python3 tests/datos/test_tablas.py [Clase ...]

AUTOCLAVE_SHARE y AUTOCLAVE_RAIZ (carpeta de las tablas y raiz del
repositorio) se toman del entorno; por omision, las de este arbol.
Solo biblioteca estandar e iapws (python3-iapws).
"""

import math
import os
import struct
import subprocess
import sys
import tempfile
import unittest

from iapws import IAPWS97

sys.dont_write_bytecode = True

RAIZ = os.environ.get(
    "AUTOCLAVE_RAIZ",
    os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
SHARE = os.environ.get("AUTOCLAVE_SHARE", os.path.join(RAIZ, "share"))
GENERADOR = os.path.join(RAIZ, "tools", "gen_tablas.py")
REFERENCIA = os.path.join(RAIZ, "tools", "referencia_if97.py")
PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable

VAPOR = "propiedades.txt"
AIRE = "Propiedades del aire.txt"
TEMPERATURA = "temperatura.txt"
LATITUD = "latitud.txt"
FORMAS = {VAPOR: (90, 7), AIRE: (15, 10), TEMPERATURA: (15, 5), LATITUD: (2, 6)}


def f32(x):
    """Redondeo a float de 32 bits, como guarda el programa cada numero."""
    return struct.unpack("f", struct.pack("f", x))[0]


def leer(nombre, carpeta=SHARE):
    """Lee una tabla como el programa: flujo de numeros, en registros fijos."""
    filas, columnas = FORMAS[nombre]
    with open(os.path.join(carpeta, nombre), "rb") as f:
        texto = f.read().decode("ascii")
    for sep in ",\t\r\n":
        texto = texto.replace(sep, " ")
    numeros = [f32(float(t)) for t in texto.split()]
    if len(numeros) < filas * columnas:
        raise AssertionError("%s: %d numeros, hacen falta %d"
                             % (nombre, len(numeros), filas * columnas))
    return [numeros[r * columnas:(r + 1) * columnas] for r in range(filas)]


def interpola(x1, x2, y1, y2, x):
    return f32(((x - x1) * (y1 - y2)) / (x1 - x2) + y1)


def busca(tabla, valor, x, y):
    """Busqueda en tabla: la primera fila con clave >= valor; si es igual da
    su valor, si no interpola con la anterior; pasada la ultima, 0."""
    valor = f32(valor)
    for i, fila in enumerate(tabla):
        if fila[x] == valor:
            return fila[y]
        if fila[x] > valor:
            if i == 0:
                raise IndexError("valor %g por debajo de la tabla" % valor)
            previa = tabla[i - 1]
            return interpola(previa[x], fila[x], previa[y], fila[y], valor)
    return 0.0


# IF97 en unidades inglesas, escrito aqui aparte del generador para que un
# error de conversion de este no se repita en la prueba.
KPA_POR_PSI = 0.45359237 * 9.80665 / 0.0254 ** 2 / 1000.0
KJKG_POR_BTULB = 2.326
H_TRIPLE = IAPWS97(T=273.16, x=0).h


def if97(t_f=None, p_psi=None):
    """(t F, p psia, hf, hfg, hg Btu/lb) de saturacion a t_f o a p_psi."""
    if t_f is not None:
        liq = IAPWS97(T=(t_f + 459.67) / 1.8, x=0)
        vap = IAPWS97(T=(t_f + 459.67) / 1.8, x=1)
    else:
        liq = IAPWS97(P=p_psi * KPA_POR_PSI / 1000.0, x=0)
        vap = IAPWS97(P=p_psi * KPA_POR_PSI / 1000.0, x=1)
    hf = (liq.h - H_TRIPLE) / KJKG_POR_BTULB
    hg = (vap.h - H_TRIPLE) / KJKG_POR_BTULB
    return (liq.T * 1.8 - 459.67, liq.P * 1000.0 / KPA_POR_PSI, hf, hg - hf, hg)


def generar(carpeta, *opciones):
    return subprocess.run([PYTHON, GENERADOR, "--salida", carpeta] + list(opciones),
                          capture_output=True, text=True)


class Regeneracion(unittest.TestCase):
    """Las tablas de share/ son exactamente lo que escribe el generador."""

    def test_mismos_bytes(self):
        for ronda in range(2):      # y dos ejecuciones dan lo mismo
            with tempfile.TemporaryDirectory() as tmp:
                r = generar(tmp)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertEqual(sorted(os.listdir(tmp)), sorted(FORMAS))
                for nombre in FORMAS:
                    with self.subTest(ronda=ronda, archivo=nombre):
                        with open(os.path.join(tmp, nombre), "rb") as f:
                            nuevo = f.read()
                        with open(os.path.join(SHARE, nombre), "rb") as f:
                            guardado = f.read()
                        self.assertEqual(nuevo, guardado,
                                         "%s no coincide con lo regenerado; "
                                         "vuelva a ejecutar tools/gen_tablas.py"
                                         % nombre)

    def test_formato(self):
        """ASCII, un registro por linea, numeros separados por comas."""
        for nombre, (filas, columnas) in FORMAS.items():
            with self.subTest(archivo=nombre):
                with open(os.path.join(SHARE, nombre), "rb") as f:
                    texto = f.read().decode("ascii")
                self.assertTrue(texto.endswith("\n"))
                lineas = texto.replace("\r\n", "\n").split("\n")[:-1]
                self.assertEqual(len(lineas), filas)
                for linea in lineas:
                    campos = linea.split(",")
                    self.assertEqual(len(campos), columnas, linea)
                    for campo in campos:
                        self.assertTrue(math.isfinite(float(campo)), linea)
                        self.assertEqual(campo, campo.strip(), linea)


class TablaVapor(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.t = leer(VAPOR)

    def test_claves_ascendentes_y_extremos(self):
        temps = [f[0] for f in self.t]
        presiones = [f[1] for f in self.t]
        for nombre, col in (("temperatura", temps), ("presion", presiones)):
            with self.subTest(columna=nombre):
                self.assertTrue(all(a < b for a, b in zip(col, col[1:])))
        self.assertEqual(temps[0], f32(32.018))        # punto triple
        self.assertEqual(self.t[0][4], 0.0)             # hf nula en el punto triple
        self.assertGreaterEqual(temps[-1], 400.0)
        # Las busquedas de una corrida: 114..272 F y 2.9..45 psia.
        self.assertLess(temps[0], 114.0)
        self.assertGreater(temps[-1], 272.0)
        self.assertLess(presiones[0], 2.9)
        self.assertGreater(presiones[-1], 45.0)

    def test_densa_entre_100_y_300(self):
        temps = [f[0] for f in self.t]
        self.assertIn(100.0, temps)
        self.assertIn(300.0, temps)
        for a, b in zip(temps, temps[1:]):
            if b > 100.0 and a < 300.0:
                self.assertLessEqual(b - a, 4.0, "filas %g y %g" % (a, b))

    def test_valores_publicados(self):
        """Tablas de vapor inglesas: columna, clave, valor, tolerancia."""
        casos = [
            # punto triple
            (1, 32.018, 0.08871, 0.00002),
            (3, 32.018, 3299.9, 0.5),
            (5, 32.018, 1075.2, 0.05),
            # 212 F
            (1, 212.0, 14.709, 0.002),
            (2, 212.0, 0.01672, 0.00001),
            (3, 212.0, 26.78, 0.01),            # 1.672 m3/kg
            (4, 212.0, 180.2, 0.05),
            (5, 212.0, 970.1, 0.05),
            (6, 212.0, 1150.3, 0.05),
            # 250 F, entre filas: la recta se aparta hasta 0.1 % en p
            (1, 250.0, 29.84, 0.03),
            (6, 250.0, 1164.0, 0.1),
        ]
        for col, t, esperado, tol in casos:
            with self.subTest(columna=col, t=t):
                self.assertAlmostEqual(busca(self.t, t, 0, col), esperado, delta=tol)

    def test_interpolacion_contra_if97(self):
        """La recta entre filas queda a menos de 0.05 Btu/lb y 0.1 % de p."""
        peor = {}

        def anota(que, error, donde, limite):
            if error > peor.get(que, (0.0,))[0]:
                peor[que] = (error, donde, limite)

        n = 1581
        for i in range(n):                      # 114..272 F cada 0.1 F
            t = 114.0 + i * 0.1
            _, p, hf, hfg, hg = if97(t_f=t)
            anota("p(T) relativo", abs(busca(self.t, t, 0, 1) - p) / p, t, 1e-3)
            for col, ref in ((4, hf), (5, hfg), (6, hg)):
                anota("col %d (T)" % col, abs(busca(self.t, t, 0, col) - ref), t, 0.05)
        for i in range(n):                      # 2.9..45 psia, paso geometrico
            p = 2.9 * (45.0 / 2.9) ** (i / (n - 1.0))
            _, _, hf, hfg, hg = if97(p_psi=p)
            for col, ref in ((4, hf), (5, hfg), (6, hg)):
                anota("col %d (p)" % col, abs(busca(self.t, p, 1, col) - ref), p, 0.05)
        for que, (error, donde, limite) in sorted(peor.items()):
            with self.subTest(que=que):
                self.assertLessEqual(error, limite, "peor en %g" % donde)
        if os.environ.get("VERBOSO"):
            for que, (error, donde, _) in sorted(peor.items()):
                print("%-14s %.3g en %g" % (que, error, donde), file=sys.stderr)


class TablaAire(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.a = leer(AIRE)

    def test_rango_y_orden(self):
        temps = [f[0] for f in self.a]
        self.assertTrue(all(a < b for a, b in zip(temps, temps[1:])))
        # Temperaturas de pelicula de una corrida: pared -11..229 F, aire 68..93.2 F.
        self.assertLessEqual(temps[0], 0.0)
        self.assertGreaterEqual(temps[-1], 200.0)

    def test_coherencia_entre_columnas(self):
        """Cada columna derivada concuerda con las de las que sale."""
        for t, rho, cp, mu, nu, k, alfa, pr, beta, g in self.a:
            with self.subTest(t=t):
                self.assertAlmostEqual(nu / (mu / rho), 1.0, delta=1e-6)
                self.assertAlmostEqual(alfa / (k / (rho * cp)), 1.0, delta=1e-6)
                self.assertAlmostEqual(pr / (3600.0 * nu / alfa), 1.0, delta=1e-6)
                self.assertAlmostEqual(beta * (t + 459.67), 1.0, delta=1e-6)
                self.assertAlmostEqual(g / (32.174 * beta / nu ** 2), 1.0, delta=1e-6)
                self.assertTrue(0.69 < pr < 0.72, pr)
                # gas ideal a 1 atm: p / (R T), R = 1545.349/28.9586 ft.lbf/(lb.R)
                ideal = 14.695949 * 144.0 / (1545.349 / 28.9586 * (t + 459.67))
                self.assertAlmostEqual(rho / ideal, 1.0, delta=2e-3)

    def test_a_80_F(self):
        """Contra valores de tablas a 300 K (80.33 F), pasados a unidades inglesas."""
        pie, libra = 0.3048, 0.45359237
        casos = [
            (2, 1.007 / 4.1868, 0.005),                 # cp
            (3, 184.6e-7 * pie / libra, 0.01),          # mu
            (5, 26.3e-3 / 1.7307347, 0.01),             # k
            (7, 0.707, 0.005),                          # Pr
        ]
        for col, esperado, tol in casos:
            with self.subTest(columna=col):
                valor = busca(self.a, 80.0, 0, col)
                self.assertAlmostEqual(valor / esperado, 1.0, delta=tol)
        self.assertAlmostEqual(busca(self.a, 80.0, 0, 7), 0.71, delta=0.005)


class Barometro(unittest.TestCase):
    LECTURAS = (680.0, 700.0, 720.0, 740.0)

    def test_temperatura(self):
        tabla = leer(TEMPERATURA)
        self.assertEqual([f[0] for f in tabla], [float(t) for t in range(20, 35)])
        self.assertEqual(tabla[0][2], f32(-2.28))       # 20 C, 700 mmHg
        for fila in tabla:
            t = fila[0]
            for b, c in zip(self.LECTURAS, fila[1:]):
                with self.subTest(t=t, lectura=b):
                    # mercurio 1.818e-4 /C, escala de laton 1.84e-5 /C
                    esperado = -b * (1.818e-4 - 1.84e-5) * t / (1.0 + 1.818e-4 * t)
                    self.assertAlmostEqual(c, esperado, delta=0.005 + 1e-6)

    def _comprueba_latitud(self, carpeta, latitud):
        cabecera, datos = leer(LATITUD, carpeta)
        self.assertEqual(cabecera, [f32(latitud), 680.0, 700.0, 720.0, 740.0, 0.0])
        # Formula internacional de 1967, distinta de la que usa el generador.
        phi = math.radians(latitud)
        g = 9.780318 * (1 + 0.0053024 * math.sin(phi) ** 2
                        - 0.0000058 * math.sin(2 * phi) ** 2)
        for b, c in zip(self.LECTURAS, datos[:4]):
            with self.subTest(latitud=latitud, lectura=b):
                self.assertAlmostEqual(c, b * (9.80665 - g) / 9.80665, delta=0.002)
        self.assertAlmostEqual(datos[4], g, delta=2e-5)
        self.assertEqual(datos[5], f32(9.80665))
        return datos[:4]

    def test_latitud_guardada(self):
        correcciones = self._comprueba_latitud(SHARE, 10.0)
        self.assertTrue(all(c > 0 for c in correcciones))   # g(10 N) < g normal

    def test_latitud_regenerada(self):
        """Con --latitud otro lugar rehace su tabla; el signo cambia hacia 45 grados."""
        casos = [(-10.0, 1), (45.0, 1), (46.0, -1), (60.0, -1), (90.0, -1)]
        for latitud, signo in casos:
            with self.subTest(latitud=latitud), tempfile.TemporaryDirectory() as tmp:
                r = generar(tmp, "--latitud", str(latitud))
                self.assertEqual(r.returncode, 0, r.stderr)
                correcciones = self._comprueba_latitud(tmp, latitud)
                self.assertTrue(all(c * signo > 0 for c in correcciones), correcciones)
        with tempfile.TemporaryDirectory() as tmp:
            self.assertNotEqual(generar(tmp, "--latitud", "91").returncode, 0)


class Referencia(unittest.TestCase):
    """La salida de referencia_if97.py, que usa la prueba del programa."""

    def corre(self, *args):
        return subprocess.run([PYTHON, REFERENCIA] + list(args),
                              capture_output=True, text=True)

    def test_salida(self):
        tabla = leer(VAPOR)
        fila = next(f for f in tabla if f[0] == 212.0)
        casos = [
            # modo, clave, columnas esperadas (clave, otra, hf, hfg, hg)
            ("T", "212", [212.0, fila[1], fila[4], fila[5], fila[6]]),
            ("P", repr(fila[1]), [fila[1], 212.0, fila[4], fila[5], fila[6]]),
        ]
        for modo, clave, esperado in casos:
            with self.subTest(modo=modo):
                r = self.corre(modo, clave, clave)
                self.assertEqual(r.returncode, 0, r.stderr)
                lineas = r.stdout.splitlines()
                self.assertEqual(len(lineas), 2)
                valores = [float(v) for v in lineas[0].split(" ")]
                self.assertEqual(len(valores), 5)
                for v, e in zip(valores, esperado):
                    self.assertAlmostEqual(v / e, 1.0, delta=1e-6)

    def test_argumentos_malos(self):
        for args in ([], ["T"], ["X", "1"], ["T", "abc"]):
            with self.subTest(args=args):
                self.assertEqual(self.corre(*args).returncode, 2)


if __name__ == "__main__":
    unittest.main()
