#!/usr/bin/env bash
# Replays each fuzz target's saved corpus in a coverage build (build-coverage/,
# or COVERAGE_BUILD_DIR) and reports the line coverage of the files the target
# aims at.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${COVERAGE_BUILD_DIR:-build-coverage}"
flags="-fprofile-instr-generate -fcoverage-mapping"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCRIVET_BUILD_TESTS=ON -DSCRIVET_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
declare -A aims=(
  [markup]="component/markup/content_pass.cpp component/markup/commands.cpp component/markup/template.cpp component/textutil.cpp component/items/wordlabel.cpp component/settings.cpp component/items/picture.cpp component/items/table.cpp component/markup/item_commands.cpp component/items/entrypoint.cpp component/items/icon.cpp component/items/rules.cpp platform/core/wincontrol.cpp platform/controls/scrollbox.cpp platform/controls/label.cpp platform/controls/stringgrid.cpp platform/qt/text_engine.cpp"
  [profile]="platform/storage/profile.cpp"
  [form_description]="platform/forms/form_description.cpp platform/forms/form_reader.cpp platform/forms/form_writer.cpp platform/forms/properties.cpp"
  [reading]="component/reading/find.cpp component/reading/find_state.cpp component/reading/selection.cpp component/reading/page_text.cpp component/reading/reader_page.cpp platform/qt/accessible_page.cpp platform/qt/text_compare.cpp"
  [picture]="platform/graphics/picture.cpp platform/controls/image.cpp platform/qt/picture_decoder.cpp platform/graphics/bitmap.cpp platform/qt/bitmap_reader.cpp platform/controls/speedbutton.cpp"
)
for target in markup profile form_description picture reading; do
  cmake --build "$build" -j "$(nproc)" --target "fuzz_${target}_replay" >/dev/null
  LLVM_PROFILE_FILE="$build/$target.profraw" "$build/fuzz/fuzz_${target}_replay" "fuzz/corpus/$target" >/dev/null
  llvm-profdata-14 merge -o "$build/$target.profdata" "$build/$target.profraw"
  echo "== $target"
  # shellcheck disable=SC2086
  llvm-cov-14 report "$build/fuzz/fuzz_${target}_replay" -instr-profile="$build/$target.profdata" ${aims[$target]}
done
