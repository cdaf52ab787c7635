/** The kinds of thing dragged in the designer. */
export const dragTypes = {
  SIDEBAR_BLOCK: "SIDEBAR_BLOCK",
  COLUMN: "COLUMN",
  INFO: "INFO",
} as const;

export type SidebarBlockItem = { blockId: string };
