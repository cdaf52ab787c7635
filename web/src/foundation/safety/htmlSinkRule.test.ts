// @vitest-environment node
import { ESLint } from "eslint";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";

const webRoot = fileURLToPath(new URL("../../..", import.meta.url));

async function sinkFindings(code: string, filePath: string): Promise<number[]> {
  const eslint = new ESLint({ cwd: webRoot });
  const [result] = await eslint.lintText(code, { filePath });
  return (result?.messages ?? [])
    .filter((message) => message.ruleId === "no-restricted-syntax")
    .map((m) => m.line);
}

describe("the HTML sink rule", () => {
  it("refuses every way of writing markup outside the safety base", async () => {
    const code = [
      "export function Sink({ html }: { html: string }) {",
      '  const box = document.createElement("div");',
      "  box.innerHTML = html;",
      "  box.outerHTML = html;",
      '  box.insertAdjacentHTML("beforeend", html);',
      '  const frame = document.createElement("iframe");',
      "  frame.srcdoc = html;",
      '  frame.setAttribute("srcdoc", html);',
      "  document.write(html);",
      "  return (",
      "    <>",
      "      <div dangerouslySetInnerHTML={{ __html: html }} />",
      "      <iframe srcDoc={html} />",
      "    </>",
      "  );",
      "}",
      "",
    ].join("\n");
    expect(await sinkFindings(code, "src/accounts/Sink.tsx")).toEqual([3, 4, 5, 7, 8, 9, 12, 13]);
  }, 60_000);

  it("lets reading markup and the safety base's own components pass", async () => {
    const reading = "export const text = (element: Element) => element.innerHTML.length;\n";
    expect(await sinkFindings(reading, "src/accounts/Reading.ts")).toEqual([]);
    const own =
      "export const Own = ({ html }: { html: string }) => <div dangerouslySetInnerHTML={{ __html: html }} />;\n";
    expect(await sinkFindings(own, "src/foundation/safety/SafeHtml.tsx")).toEqual([]);
  }, 60_000);
});
