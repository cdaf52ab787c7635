// @vitest-environment node
import { ESLint } from "eslint";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";

const webRoot = fileURLToPath(new URL("..", import.meta.url));
const eslint = new ESLint({ cwd: webRoot });

/** The border messages the project's lint gives a file at `filePath` holding `code`. */
async function borderErrors(filePath: string, code: string): Promise<string[]> {
  const [result] = await eslint.lintText(code, { filePath: `${webRoot}${filePath}` });
  return (result?.messages ?? [])
    .filter((message) => message.ruleId === "import/no-restricted-paths")
    .map((message) => message.message);
}

describe("the lint's borders", () => {
  it.each([
    [
      "the foundation importing a subsystem",
      "src/foundation/navigation/Fixture.ts",
      'export { computeLineAmount } from "../../documents/money/money";\n',
      "The foundation never depends on the app or a subsystem",
    ],
    [
      "a subsystem importing another's own module",
      "src/reports/Fixture.ts",
      'export { routes } from "../documents/routes";\n',
      "documents shares documents/public.ts",
    ],
    [
      "a subsystem importing a file inside another's folders",
      "src/documents/Fixture.ts",
      'export { workflowToDraft } from "../accounts/workflows/workflowDefinitions";\n',
      "accounts shares accounts/public.ts",
    ],
    [
      "the shared floor importing a subsystem",
      "src/shared/documents/Fixture.ts",
      'export { computeLineAmount } from "../../documents/money/money";\n',
      "The shared floor holds what several subsystems use",
    ],
    [
      "ui importing the session",
      "src/foundation/ui/Fixture.ts",
      'export { getToken } from "../session/tokenStorage";\n',
      "ui, format and table import nothing from the session",
    ],
    [
      "the api importing the session",
      "src/foundation/api/Fixture.ts",
      'export { getToken } from "../session/tokenStorage";\n',
      "The api layer never imports the session",
    ],
    [
      "a subsystem importing the app",
      "src/pos/Fixture.ts",
      'export { routeTree } from "../app/router";\n',
      "A subsystem never imports the app",
    ],
  ])("refuses %s", async (_case, filePath, code, message) => {
    const errors = await borderErrors(filePath, code);
    expect(errors).toHaveLength(1);
    expect(errors[0]).toContain(message);
  });

  it.each([
    [
      "a subsystem importing the document arithmetic",
      "src/pos/Fixture.ts",
      'export { computeLineAmount } from "../documents/public";\n',
    ],
    [
      "a subsystem importing another's public entry",
      "src/documents/Fixture.ts",
      'export { workflowToDraft } from "../accounts/public";\n',
    ],
    [
      "a subsystem importing the shared floor",
      "src/reports/Fixture.ts",
      'export { isDocumentType } from "../shared/documents/documentTypes";\n',
    ],
    [
      "a subsystem importing the foundation",
      "src/finance/Fixture.ts",
      'export { getToken } from "../foundation/session/tokenStorage";\n',
    ],
    [
      "the app importing a subsystem",
      "src/app/Fixture.ts",
      'export { routes } from "../documents/routes";\n',
    ],
  ])("admits %s", async (_case, filePath, code) => {
    expect(await borderErrors(filePath, code)).toEqual([]);
  });
}, 120_000);
