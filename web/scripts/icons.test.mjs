// @vitest-environment node
// Every icon class the source names draws a glyph from the fonts the client
// ships: the shipped sheet defines the class, and the font of its family maps
// the class's character to a glyph.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import {
  cssRules,
  iconCatalog,
  iconClassesInSource,
  iconsCss,
  iconsDir,
  woff2CodePoints,
} from "./icon-fonts.mjs";

const shippedSheet = readFileSync(iconsCss, "utf8");
const shippedClasses = new Set(
  cssRules(shippedSheet).flatMap((rule) =>
    rule.selectors.map((selector) => /^\.([a-z0-9-]+)/.exec(selector)?.[1]).filter(Boolean),
  ),
);
const fontFiles = {
  solid: "fa-solid-900.woff2",
  regular: "fa-regular-400.woff2",
  brands: "fa-brands-400.woff2",
  bootstrap: "bootstrap-icons.woff2",
};
const glyphs = Object.fromEntries(
  Object.entries(fontFiles).map(([font, file]) => [font, woff2CodePoints(join(iconsDir, file))]),
);
const used = iconClassesInSource();
const catalog = iconCatalog();

describe("icon fonts", () => {
  it("finds the icon classes the source names", () => {
    // A sample the client is known to draw; guards the scanner itself.
    for (const name of ["fa-magnifying-glass", "fa-github", "bi-percent"]) expect(used.has(name)).toBe(true);
  });

  it("ships a rule for every fa- and bi- class the source names", () => {
    const missing = [...used]
      .filter(([name]) => !shippedClasses.has(name))
      .map(([name, { places }]) => `${name} (${places[0]})`);
    expect(missing, "run `npm run icons` after naming a new icon").toEqual([]);
  });

  it("maps every named icon to a glyph in the font of its family", () => {
    const blank = [];
    for (const [name, { places, regular }] of used) {
      const icon = catalog.get(name);
      if (!icon) continue; // a style or size class (fa-solid, fa-fw, fa-2x)
      const fonts = icon.font === "solid" ? ["solid", ...(regular ? ["regular"] : [])] : [icon.font];
      for (const font of fonts) {
        if (!glyphs[font].has(icon.codePoint)) blank.push(`${name} in ${font} (${places[0]})`);
      }
    }
    expect(blank).toEqual([]);
  });

  it("serves the fonts as WOFF2 only", () => {
    const sources = [...shippedSheet.matchAll(/url\("([^"]+)"\)\s*format\("([^"]+)"\)/g)];
    expect(sources.length).toBe(Object.keys(fontFiles).length);
    for (const [, url, format] of sources) {
      expect(url).toMatch(/\.woff2$/);
      expect(format).toBe("woff2");
    }
  });
});
