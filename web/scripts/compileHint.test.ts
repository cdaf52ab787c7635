// @vitest-environment node
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { eagerCompileHint } from "../vite.config";

const own = (path: string) => fileURLToPath(new URL(`../src/${path}`, import.meta.url));
const library = (path: string) => fileURLToPath(new URL(`../node_modules/${path}`, import.meta.url));

describe("eagerCompileHint", () => {
  const hint = "//# allFunctionsCalledOnLoad";
  it.each<[string, Record<string, number>, string]>([
    ["a page of the client's own code", { [own("documents/list/DocumentList.tsx")]: 9_000 }, hint],
    [
      "the client's code with a little of a library",
      { [own("foundation/table/DataTable.tsx")]: 6_000, [library("react-dom/index.js")]: 4_000 },
      hint,
    ],
    ["half of each", { [own("app/main.tsx")]: 5_000, [library("zod/index.js")]: 5_000 }, hint],
    [
      "mostly a library",
      { [own("foundation/ui/CodeEditorPanel.tsx")]: 1_000, [library("codemirror/index.js")]: 90_000 },
      "",
    ],
    ["a chunk that renders nothing", {}, ""],
  ])("%s", (_case, lengths, expected) => {
    const modules = Object.fromEntries(
      Object.entries(lengths).map(([id, renderedLength]) => [id, { renderedLength }]),
    );
    expect(eagerCompileHint({ modules })).toBe(expected);
  });
});
