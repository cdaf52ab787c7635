import { SafeHtml } from "../../../foundation/safety/SafeHtml";
import type { GridPlacement } from "../../model/designFormat";
import { hasContent, replacePlaceholdersInHtml, type Placeholders } from "../placeholderText";

export function contentText(cell: GridPlacement, key: string): string {
  const value = cell.content?.[key];
  return typeof value === "string" ? value : "";
}

export function contentFlag(cell: GridPlacement, key: string): boolean | undefined {
  const value = cell.content?.[key];
  return typeof value === "boolean" ? value : undefined;
}

/** HTML written by users, with its placeholders filled in (values escaped) and then sanitised. */
export function LayoutHtml({
  html,
  placeholders,
  className,
}: {
  html: string;
  placeholders: Placeholders;
  className?: string;
}) {
  return (
    <SafeHtml
      html={replacePlaceholdersInHtml(html, placeholders ?? {})}
      profile="layout"
      className={className}
    />
  );
}

export function htmlHasContent(html: unknown): html is string {
  return hasContent(html);
}

export type Row = { caption: string; value: string };

/** Caption and value rows; rows without a value are left out by the caller. */
export function CaptionRows({ rows, className }: { rows: Row[]; className: string }) {
  return (
    <>
      {rows.map((row) => (
        <div key={row.caption} className={className}>
          <span>{row.caption}</span>
          <span>{row.value}</span>
        </div>
      ))}
    </>
  );
}
