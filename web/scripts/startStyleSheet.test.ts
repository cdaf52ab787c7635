// @vitest-environment node
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import postcss from "postcss";
import { describe, expect, it } from "vitest";
import { pruneToWords, startScreenFiles } from "../vite.config";

const src = fileURLToPath(new URL("../src", import.meta.url));

describe("the start screens' source", () => {
  const files = new Set(startScreenFiles());

  it.each([
    ["app/main.tsx", true],
    ["foundation/frame/RootLayout.tsx", true],
    // Pages the start routes load on demand.
    ["foundation/auth/SignInPage.tsx", true],
    ["foundation/auth/PasswordResetRequestPage.tsx", true],
    ["foundation/navigation/NotFoundPage.tsx", true],
    // The signed-in pages' route table, imported by the entry for its type only and loaded later.
    ["app/router.ts", false],
    ["foundation/account/routes.ts", false],
    ["documents/routes.ts", false],
  ])("%s is one of them: %s", (file, included) => {
    expect(files.has(join(src, file))).toBe(included);
  });
});

describe("pruneToWords", () => {
  const source = { words: new Set(["btn", "auth-shell"]), prefixes: ["btn-"] };
  const pruned = (css: string) => {
    const root = postcss.parse(css);
    root.each((node) => pruneToWords(node, source));
    return root.toString().replace(/\s+/g, " ").trim();
  };

  it.each([
    ["a class the source writes", ".btn{a:1}", ".btn{a:1}"],
    ["a class it never writes", ".table{a:1}", ""],
    ["the first class decides", ".table .btn{a:1} .btn .table{b:1}", ".btn .table{b:1}"],
    ["a name it builds from a prefix", ".btn-primary{a:1}", ".btn-primary{a:1}"],
    [
      "selectors without a class",
      ":root{a:1} body{b:1} [data-bs-theme=dark]{c:1}",
      ":root{a:1} body{b:1} [data-bs-theme=dark]{c:1}",
    ],
    ["a rule keeps its written selectors", ".btn,.table{a:1}", ".btn{a:1}"],
    ["a block left empty goes", "@media (min-width:1px){.table{a:1}}", ""],
    [
      "a block keeps what is used",
      "@media (min-width:1px){.table{a:1}.auth-shell{b:1}}",
      "@media (min-width:1px){.auth-shell{b:1}}",
    ],
    ["animations stay", "@keyframes spin{from{a:1}}", "@keyframes spin{from{a:1}}"],
  ])("%s", (_case, css, expected) => {
    expect(pruned(css)).toBe(expected);
  });
});
