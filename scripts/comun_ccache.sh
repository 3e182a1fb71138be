# Sourced by the build scripts, after they set `raiz`: lets other clones of
# the project share ccache's compilations. Paths are hashed relative to the
# clone; builds with debug information (the sanitizer and fuzz trees) also
# need the clone's folder left out of the hash and of that information.
export CCACHE_BASEDIR="$raiz"
export CCACHE_NOHASHDIR=1
# A folder with blanks in its name cannot go in a flags string: no map then.
mapa_depuracion=""
[[ "$raiz" == *[[:space:]]* ]] || mapa_depuracion="-fdebug-prefix-map=$raiz=."
