import { useId } from "react";
import { formatMoney, readNumber } from "../../format/numberFormat";
import { isZeroValue, type KpiItem } from "./kpiItems";
import "./reportBlocks.css";

export type KpiStripProps = { title: string; items: KpiItem[]; hideTitle?: boolean };

function isMissing(value: unknown): boolean {
  return value === null || value === undefined || value === "";
}

function moneyText(value: number | string | null | undefined): string | null {
  if (value === null || value === undefined || value === "") return null;
  return readNumber(value) === null ? String(value) : formatMoney(value);
}

function cellFigures(item: KpiItem): { main: string | null; raw: unknown; detail: string | null } {
  if (item.money !== undefined) {
    return { main: moneyText(item.money), raw: item.money, detail: item.detail ?? null };
  }
  const main = isMissing(item.value) ? null : String(item.value);
  const detail = item.detail || (isMissing(item.amount) ? null : moneyText(item.amount));
  return { main, raw: item.value, detail: detail || null };
}

/** A row of key figures with a tone dot, the figure and an optional second line. */
export function KpiStrip({ title, items, hideTitle = false }: KpiStripProps) {
  const titleId = useId();
  return (
    <section className="card kpi-strip" aria-labelledby={titleId}>
      <div className={hideTitle ? "visually-hidden" : "card-header small"} id={titleId}>
        {title}
      </div>
      <dl className="kpi-strip__cells">
        {items.map((item) => {
          const tone = item.tone ?? "neutral";
          const { main, raw, detail } = cellFigures(item);
          return (
            <div className="kpi-strip__cell" key={item.key}>
              <dt className="kpi-strip__label">
                <span className={`kpi-strip__dot is-${tone}`} aria-hidden="true" />
                {item.label}
              </dt>
              <dd className="kpi-strip__figure">
                <span className={`kpi-strip__value ${isZeroValue(raw) ? "is-zero" : `is-${tone}`}`}>
                  {main ?? "—"}
                </span>
                {detail !== null && <div className="kpi-strip__detail">{detail}</div>}
              </dd>
            </div>
          );
        })}
      </dl>
    </section>
  );
}
