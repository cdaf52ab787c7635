/** Page sizes, margins and how a page's content area maps onto the design grid. */

const a4 = { width: 210, height: 297 };

export const pageSizesMm: Record<string, { width: number; height: number }> = {
  A6: { width: 105, height: 148 },
  A5: { width: 148, height: 210 },
  A4: a4,
  A3: { width: 297, height: 420 },
  A2: { width: 420, height: 594 },
  A1: { width: 594, height: 841 },
  A0: { width: 841, height: 1189 },
  Letter: { width: 216, height: 279 },
  Legal: { width: 216, height: 356 },
};

/** Both margins together, taken off each dimension. */
export const pageMarginsMm = { width: 30, height: 40 } as const;

/** A4 portrait's content width, drawn 680 design pixels wide. */
export const referenceContentWidthMm = 180;
export const referenceDesignWidthPx = 680;
export const rowHeightPx = 24;
export const baseGridColumns = 24;

export type PageMetrics = {
  widthMm: number;
  heightMm: number;
  contentWidthMm: number;
  contentHeightMm: number;
  columns: number;
  rowsPerPage: number;
  scale: number;
};

export function pageDimensionsMm(pageSize?: string | null, orientation?: string | null) {
  const size = (pageSize ? pageSizesMm[pageSize] : undefined) ?? a4;
  return orientation === "L" ? { width: size.height, height: size.width } : { ...size };
}

export function pageMetrics(pageSize?: string | null, orientation?: string | null): PageMetrics {
  const { width, height } = pageDimensionsMm(pageSize, orientation);
  const contentWidthMm = Math.max(1, width - pageMarginsMm.width);
  const contentHeightMm = Math.max(1, height - pageMarginsMm.height);
  return {
    widthMm: width,
    heightMm: height,
    contentWidthMm,
    contentHeightMm,
    columns: Math.max(
      baseGridColumns,
      Math.round((contentWidthMm / referenceContentWidthMm) * baseGridColumns),
    ),
    rowsPerPage: Math.max(
      1,
      Math.round(((contentHeightMm / contentWidthMm) * referenceDesignWidthPx) / rowHeightPx),
    ),
    scale: Math.min(1, contentWidthMm / referenceContentWidthMm),
  };
}

export function gridColumnsForPage(pageSize?: string | null, orientation?: string | null): number {
  return pageMetrics(pageSize, orientation).columns;
}

export function rowsPerPage(pageSize?: string | null, orientation?: string | null): number {
  return pageMetrics(pageSize, orientation).rowsPerPage;
}

export function pageScale(pageSize?: string | null, orientation?: string | null): number {
  return pageMetrics(pageSize, orientation).scale;
}

/** Height of one grid row on a canvas drawn `canvasWidth` pixels wide with `columns` columns. */
export function rowHeightOnScreen(
  canvasWidth: number,
  columns: number,
  designRowHeight = rowHeightPx,
): number {
  if (!canvasWidth || canvasWidth <= 0 || !columns) return designRowHeight;
  return (designRowHeight * ((canvasWidth * baseGridColumns) / columns)) / referenceDesignWidthPx;
}

/** The space drawn between two pages. */
export function pageGapPx(rowHeight: number): number {
  return Math.round(1.4 * rowHeight);
}
