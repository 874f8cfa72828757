#!/bin/sh
# Compiler and link launcher of the benchmarks and of the tools no test runs, in the CI build type
# (zorna_syntax_only, cmake/Zorna.cmake).
#   syntax_only.sh compile <command...>  the compile with -fsyntax-only; the object it names left
#                                        empty (nothing links it)
#   syntax_only.sh link <command...>     no link: the program it names is a script that says why
mode=$1
shift
out=
prev=
for a do
  [ "$prev" = -o ] && out=$a
  prev=$a
done
if [ "$mode" = compile ]; then
  "$@" -fsyntax-only || exit $?
  [ -n "$out" ] && : > "$out"
  exit 0
fi
[ -n "$out" ] || exit 0
rm -f "$out"
cat > "$out" <<SCRIPT
#!/bin/sh
echo "\$(basename "\$0"): the CI build type checks that this program compiles and does not build it;" >&2
echo "build it in an optimised build (scripts/build.sh, or ZORNA_BUILD_TYPE=Release) to run it." >&2
exit 2
SCRIPT
chmod +x "$out"
