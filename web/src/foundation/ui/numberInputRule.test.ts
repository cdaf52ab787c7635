// @vitest-environment node
import { ESLint } from "eslint";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";

const webRoot = fileURLToPath(new URL("../../..", import.meta.url));
const message = /^Type numbers in NumberInput/;

const fields = [
  { field: '<input type="number" />', refused: true },
  { field: '<input inputMode="decimal" />', refused: true },
  { field: "<input onChange={(event) => set(Number(event.target.value))} />", refused: true },
  { field: "<Input onChange={(e) => set(parseFloat(e.currentTarget.value))} />", refused: true },
  {
    field: '<Input onChange={(event) => set(Number(event.target.value.replace(",", ".")))} />',
    refused: true,
  },
  { field: '<input type="range" onChange={(event) => set(Number(event.target.value))} />', refused: false },
  { field: "<select onChange={(event) => set(Number(event.target.value))} />", refused: false },
  { field: "<input onChange={(event) => set(event.target.value.length)} />", refused: false },
];

describe("the typed-number rule", () => {
  // One lint run for the whole table: loading the lint's configuration is the slow part.
  it("refuses typed numbers read by hand, and lets sliders, selects and text pass", async () => {
    const code = [
      "export const Fields = ({ set }: { set: (value: number) => void }) => (",
      "  <>",
      ...fields.map(({ field }) => `    ${field}`),
      "  </>",
      ");",
    ].join("\n");
    const eslint = new ESLint({ cwd: webRoot });
    const [result] = await eslint.lintText(code, { filePath: "src/pos/Fields.tsx" });
    const lines = new Set(
      (result?.messages ?? []).filter((found) => message.test(found.message)).map((found) => found.line),
    );
    const firstFieldLine = 3;
    expect(fields.map(({ field }, index) => ({ field, refused: lines.has(firstFieldLine + index) }))).toEqual(
      fields,
    );
  }, 120_000);
});
