// The read-only document canvas mounted on its own in a page of the built client, with the
// clicks it reports recorded, for the end-to-end specs.
import { createElement } from "react";
import { createRoot, type Root } from "react-dom/client";
import { apiFetch } from "../../src/foundation/api/apiFetch";
import DocumentCanvas, {
  type DocumentCanvasProps,
} from "../../src/documentDesigner/documentCanvas/DocumentCanvas";
import canvasCss from "../../src/documentDesigner/canvas/canvas.css?inline";

type CanvasProps = Omit<DocumentCanvasProps, "onBlockClick">;

let root: Root | null = null;
let props: CanvasProps | null = null;
const clicks: string[] = [];

function holder(): HTMLElement {
  let element = document.getElementById("document-canvas-harness");
  if (element === null) {
    const style = document.createElement("style");
    style.textContent = canvasCss;
    document.head.append(style);
    element = document.createElement("div");
    element.id = "document-canvas-harness";
    element.style.width = "800px";
    element.style.background = "#e9ecef";
    document.body.prepend(element);
  }
  return element;
}

function render(): void {
  if (!props) return;
  root ??= createRoot(holder());
  root.render(
    createElement(DocumentCanvas, { ...props, onBlockClick: (blockId: string) => clicks.push(blockId) }),
  );
}

/** The designer data the document editor would receive for a design. */
async function previewData(documentDesignId: number): Promise<DocumentCanvasProps["designerData"]> {
  const response = await apiFetch("/api/v1/documents/invoice/preview-canvas", {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ documentDesignId, language: "en" }),
  });
  return (await response.json()) as DocumentCanvasProps["designerData"];
}

export const documentCanvas = {
  previewData,
  mount(next: CanvasProps): void {
    props = next;
    render();
  },
  update(patch: Partial<CanvasProps>): void {
    if (!props) throw new Error("no canvas is mounted");
    props = { ...props, ...patch };
    render();
  },
  clicks: () => [...clicks],
};
