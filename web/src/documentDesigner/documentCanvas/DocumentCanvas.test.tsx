import { render, screen, within } from "@testing-library/react";
import { Profiler, type ComponentProps, type ComponentType } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { DesignerData, DocumentData } from "../model/designFormat";
import { parseDesignerData } from "../model/designSchemas";
import { sampleDocumentData } from "../model/sampleDocumentData";
import type * as BlockRegistry from "../canvas/blockRegistry";
import DocumentCanvas from "./DocumentCanvas";

// Every block is drawn inside a profiler that counts the commits in which it was drawn.
const draws = new Map<string, number>();
vi.mock("../canvas/blockRegistry", async (importOriginal) => {
  const original = await importOriginal<typeof BlockRegistry>();
  type Block = NonNullable<ReturnType<typeof original.blockComponentFor>>;
  const counted = new Map<string, Block>();
  return {
    ...original,
    blockComponentFor(blockId: string) {
      const Block = original.blockComponentFor(blockId);
      if (!Block) return null;
      if (!counted.has(blockId)) {
        const Drawn: ComponentType<ComponentProps<Block>> = (props) => (
          <Profiler id={blockId} onRender={() => draws.set(blockId, (draws.get(blockId) ?? 0) + 1)}>
            <Block {...props} />
          </Profiler>
        );
        counted.set(blockId, Drawn as Block);
      }
      return counted.get(blockId) ?? null;
    },
  };
});

const designerData: DesignerData = parseDesignerData({
  document_design: {
    design: {
      id: 3,
      template: {
        grid: {
          config: { rows: 20 },
          placements: [{ id: "p_table", blockId: "documentTable", col: 1, row: 1, colSpan: 24, rowSpan: 12 }],
        },
      },
    },
  },
  labels: {},
  placeholders: {},
});

function withFirstProduct(base: DocumentData, name: string): DocumentData {
  const [first, ...rest] = base.lines;
  return { ...base, lines: [{ ...first, productName: { value: name } }, ...rest] };
}

describe("DocumentCanvas", () => {
  beforeEach(() => draws.clear());

  it("draws new document data once, whatever else the props carry", () => {
    const base = sampleDocumentData({});
    const { rerender } = render(
      <DocumentCanvas
        designerData={designerData}
        documentData={withFirstProduct(base, "Hours in March")}
        onBlockClick={() => {}}
      />,
    );
    const table = screen.getByRole("table");
    expect(within(table).getAllByRole("row")[1]).toHaveTextContent("Hours in March");
    draws.clear();

    // A new click handler each time, as a caller that does not keep its handler would pass.
    rerender(
      <DocumentCanvas
        designerData={designerData}
        documentData={withFirstProduct(base, "Hours in April")}
        onBlockClick={() => {}}
      />,
    );

    expect(within(table).getAllByRole("row")[1]).toHaveTextContent("Hours in April");
    expect(draws.get("documentTable")).toBe(1);
  });

  it("reports a click on a block to the latest handler", () => {
    const first = vi.fn();
    const latest = vi.fn();
    const data = sampleDocumentData({});
    const { rerender } = render(
      <DocumentCanvas designerData={designerData} documentData={data} onBlockClick={first} />,
    );
    rerender(<DocumentCanvas designerData={designerData} documentData={data} onBlockClick={latest} />);

    screen.getByRole("table").click();

    expect(first).not.toHaveBeenCalled();
    expect(latest).toHaveBeenCalledWith("documentTable");
  });
});
