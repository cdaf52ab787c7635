// @vitest-environment node
import { ESLint } from "eslint";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";

const webRoot = fileURLToPath(new URL("../../..", import.meta.url));
const message = /^Type numbers in NumberInput/;

async function refused(field: string): Promise<boolean> {
  const code = `export const Field = ({ set }: { set: (value: number) => void }) => (\n  ${field}\n);\n`;
  const eslint = new ESLint({ cwd: webRoot });
  const [result] = await eslint.lintText(code, { filePath: "src/pos/Field.tsx" });
  return (result?.messages ?? []).some((found) => message.test(found.message));
}

describe("the typed-number rule", () => {
  it.each([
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
  ])("$field: refused $refused", async ({ field, refused: expected }) => {
    expect(await refused(field)).toBe(expected);
  });
});
