#!/usr/bin/env bash
# Usage: scripts/update-translations.sh
# Updates the translation sources translations/magazine_{en,ru}.ts from the texts in src/.
# Run it by hand after texts changed; the build only compiles the .ts files (lrelease).
#  1. The script catalogue's texts live in data tables that lupdate cannot read: the catalogue
#     generator writes them as QT_TRANSLATE_NOOP entries into
#     src/editor/catalogue/translations/CatalogueTexts.cpp (not compiled, read by lupdate).
#  2. lupdate scans src/ and merges into both .ts files, keeping existing translations and
#     dropping messages whose texts are gone.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
python3 "$root/src/editor/catalogue/generate_catalogue.py" "$root/src/core/catalogue" \
  --texts "$root/src/editor/catalogue/translations/CatalogueTexts.cpp"
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
cd "$root"
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h,ui,qml,js src \
  -ts translations/magazine_en.ts translations/magazine_ru.ts
