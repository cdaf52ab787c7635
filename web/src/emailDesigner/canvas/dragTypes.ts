/** What the designer's drag-and-drop layer carries. */
export const emailDragTypes = {
  SIDEBAR_BLOCK: "SIDEBAR_BLOCK",
  SIDEBAR_ROW: "SIDEBAR_ROW",
  CANVAS_BLOCK: "CANVAS_BLOCK",
  CANVAS_ROW: "CANVAS_ROW",
} as const;

export type SidebarBlockItem = { type: "SIDEBAR_BLOCK"; blockType: string };
export type SidebarRowItem = { type: "SIDEBAR_ROW"; columnsLayout: string };
export type CanvasBlockItem = {
  type: "CANVAS_BLOCK";
  blockId: string;
  rowId: string;
  columnId: string;
  index: number;
};
export type CanvasRowItem = { type: "CANVAS_ROW"; rowId: string; fromIndex: number };
export type EmailDragItem = SidebarBlockItem | SidebarRowItem | CanvasBlockItem | CanvasRowItem;
