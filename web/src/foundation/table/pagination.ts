export type PageItem = number | "ellipsis-start" | "ellipsis-end";

/** The page buttons for page `current` of `count`. */
export function pageNumbers(current: number, count: number): PageItem[] {
  if (count <= 7) return Array.from({ length: count }, (_, index) => index + 1);
  const items: PageItem[] = [1];
  if (current > 3) items.push("ellipsis-start");
  for (let page = Math.max(2, current - 1); page <= Math.min(count - 1, current + 1); page += 1)
    items.push(page);
  if (current < count - 2) items.push("ellipsis-end");
  items.push(count);
  return items;
}

export function pageCount(total: number, pageSize: number): number {
  return Math.max(1, Math.ceil(total / Math.max(1, pageSize)));
}

/** The footer range numbers: first and last row shown. */
export function pageRange(page: number, pageSize: number, total: number): { first: number; last: number } {
  return { first: (page - 1) * pageSize + 1, last: Math.min(page * pageSize, total) };
}
