import { render } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { textAroundNode } from "./textAroundNode";

describe("a translated text with one value drawn as its own element", () => {
  it.each([
    ["Total: {{value}}. Done.", "Total: ", ". Done."],
    ["{{value}} at the start", "", " at the start"],
    ["No value here", "No value here", null],
  ])("%j keeps the words around the value", (template, before, after) => {
    const { container } = render(
      <p>{textAroundNode((marker) => template.replace("{{value}}", marker), <b>$1.00</b>)}</p>,
    );
    const paragraph = container.querySelector("p");
    expect(paragraph?.firstChild?.textContent ?? "").toBe(before === "" ? "$1.00" : before);
    expect(container.querySelector("b")?.textContent ?? null).toBe(after === null ? null : "$1.00");
    if (after !== null) expect(paragraph?.lastChild?.textContent).toBe(after);
  });
});
