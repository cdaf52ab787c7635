// A designer store for the panels' tests, wrapped as the designer page wraps its panels.

import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render } from "@testing-library/react";
import type { ReactElement } from "react";
import { DndProvider } from "react-dnd";
import { HTML5Backend } from "react-dnd-html5-backend";
import { Provider } from "react-redux";
import { ConfirmProvider } from "../../foundation/ui/ConfirmProvider";
import { ToastProvider } from "../../foundation/ui/ToastProvider";
import { buildDesigner } from "../model/buildDesigner";
import { parseDesignerData } from "../model/designSchemas";
import type { DesignerState } from "../model/designerState";
import { createDesignerStore } from "../store/designerStore";

const placement = (
  id: string,
  blockId: string,
  col: number,
  row: number,
  colSpan: number,
  rowSpan: number,
) => ({
  id,
  blockId,
  col,
  row,
  colSpan,
  rowSpan,
  status: true,
  style: {},
  settings: {},
  content: null as Record<string, unknown> | null,
});

/** A design with a detail block, a line table and a notes text; invoices hide the delivery date by default. */
export function testDesignerState(
  extra: Record<string, unknown> = {},
  state: Partial<DesignerState> = {},
): DesignerState {
  const notes = { ...placement("notes1", "notes", 1, 8, 24, 3), content: { text: "<p>Thank you!</p>" } };
  const built = buildDesigner(
    parseDesignerData({
      document_design: {
        design: {
          id: 7,
          template: {
            grid: {
              config: { columns: 24, rowHeightPx: 24, rows: 20 },
              placements: [
                placement("detail1", "documentDetail", 14, 1, 11, 6),
                placement("table1", "documentTable", 1, 7, 24, 1),
                notes,
              ],
            },
            page: { footer: { sections: [{ id: "s1", content: "<p>Footer</p>" }] } },
          },
        },
        document_type: "invoice",
        documentSettings: { showDateDelivery: true, showDocumentNumber: true },
        documentColumns: { showQuantity: true },
      },
      labels: { date_delivery: "Delivery date" },
      placeholders: {},
      documentTypes: {
        invoice: { label: "Invoice", defaults: { documentSettings: { showDateDelivery: false } } },
        quote: { label: "Quote" },
      },
      layoutPresets: [
        {
          name: "classic",
          label: "Classic",
          spec: [
            ["logo", 1, 1, 8, 3],
            ["notes", 1, 4, 24, 3],
            ["qr", 1, 7, 5, 5],
          ],
        },
      ],
      blockSampleContent: { qr: { caption: "Scan me" } },
      ...extra,
    }),
    true,
  );
  return { ...built, ...state };
}

export function renderPanel(ui: ReactElement, state: DesignerState = testDesignerState()) {
  const store = createDesignerStore(state);
  const queryClient = new QueryClient({
    defaultOptions: { queries: { retry: false }, mutations: { retry: false } },
  });
  const view = render(
    <QueryClientProvider client={queryClient}>
      <ToastProvider>
        <ConfirmProvider>
          <DndProvider backend={HTML5Backend}>
            <Provider store={store}>{ui}</Provider>
          </DndProvider>
        </ConfirmProvider>
      </ToastProvider>
    </QueryClientProvider>,
  );
  return { ...view, store };
}
