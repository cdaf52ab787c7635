import { describe, expect, it } from "vitest";
import { columnLayouts, itemAt } from "./emailDesign";
import { cloneTemplateWithNewIds, starterTemplates } from "./starterTemplates";

const blocksOf = (template: (typeof starterTemplates)[number]) =>
  template.rows.flatMap((row) => row.columns.flatMap((column) => column.blocks));

describe("the starter templates", () => {
  it("are forty with unique keys, in the palette's order", () => {
    expect(starterTemplates).toHaveLength(40);
    expect(new Set(starterTemplates.map((template) => template.id)).size).toBe(40);
    expect(itemAt(starterTemplates, 0).name).toBe("Newsletter");
    expect(itemAt(starterTemplates, 39).name).toBe("Milestone Celebration");
  });

  it("stay within their limits and use every row layout", () => {
    const layouts = new Set<string>();
    for (const template of starterTemplates) {
      expect(template.rows.length).toBeGreaterThanOrEqual(2);
      expect(template.rows.length).toBeLessThanOrEqual(7);
      const blocks = blocksOf(template);
      expect(blocks.length).toBeGreaterThanOrEqual(5);
      expect(blocks.length).toBeLessThanOrEqual(26);
      expect(blocks.every((block) => block.type !== "html")).toBe(true);
      expect(blocks.filter((block) => block.type === "image").every((block) => block.props.src === "")).toBe(
        true,
      );
      expect(["Arial, sans-serif", "Georgia, serif"]).toContain(template.bodySettings.fontFamily);
      expect(template.color).toMatch(/^#[0-9a-f]{6}$/);
      template.rows.forEach((row) => layouts.add(row.props.columnsLayout));
    }
    expect([...layouts].sort()).toEqual(Object.keys(columnLayouts).sort());
  });

  it("clone with fresh ids each time and share no props with the template", () => {
    const template = itemAt(starterTemplates, 0);
    const ids = (clone: ReturnType<typeof cloneTemplateWithNewIds>) =>
      clone.rows.flatMap((row) => [
        row.id,
        ...row.columns.flatMap((c) => [c.id, ...c.blocks.map((b) => b.id)]),
      ]);
    const first = cloneTemplateWithNewIds(template);
    const second = cloneTemplateWithNewIds(template);
    const all = [...ids(first), ...ids(second)];
    expect(new Set(all).size).toBe(all.length);
    itemAt(first.rows, 0).props.padding.top = 99;
    expect(itemAt(template.rows, 0).props.padding.top).not.toBe(99);
  });
});
