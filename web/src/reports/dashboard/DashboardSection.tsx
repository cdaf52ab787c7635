import { Link } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { Sensitive } from "../../foundation/ui/Avatar";
import { toneColors, type ColorTone } from "../../foundation/ui/reportBlocks/toneColors";
import { readBuckets } from "../model/dashboardModel";
import { AgingBar } from "./AgingBar";
import { DeliveryBar } from "./DeliveryBar";

export type DashboardTileSpec = { label: string; count: unknown; amount: unknown; variant: string };

const dotTones: Record<string, ColorTone> = {
  danger: "danger",
  success: "success",
  info: "info",
  secondary: "secondary",
  primary: "primary",
  warning: "orange",
};

/** "€ 1.234,50", or "—" without an amount. */
export function dashboardAmount(currency: string, amount: unknown): string {
  if (amount === null || amount === undefined || amount === "") return "—";
  return `${currency} ${formatNumber(amount)}`;
}

export function DashboardTile({ tile, currency }: { tile: DashboardTileSpec; currency: string }) {
  const tone = dotTones[tile.variant] ?? "primary";
  return (
    <div className="dashboard-tile">
      <div className="small text-uppercase text-muted">
        <span className="dashboard-tile__dot" style={{ background: toneColors[tone] }} aria-hidden="true" />
        {tile.label}
      </div>
      <div className="fw-bold fs-5">{String(tile.count ?? 0)}</div>
      {tile.amount !== null && tile.amount !== undefined && (
        <Sensitive className="small">{dashboardAmount(currency, tile.amount)}</Sensitive>
      )}
    </div>
  );
}

export type DashboardSectionProps = {
  title: string;
  accent: ColorTone;
  /** The document list behind the section ("View all →"). */
  documentType?: string;
  link?: { label: string; to: string; search?: Record<string, string> };
  controls: ReactNode;
  tiles?: DashboardTileSpec[];
  currency: string;
  aging?: unknown;
  agingTitle?: string;
  delivery?: unknown;
  children?: ReactNode;
};

/** A dashboard card: accent border, title, link and controls, tiles, content and bars. */
export function DashboardSection({
  title,
  accent,
  documentType,
  link,
  controls,
  tiles = [],
  currency,
  aging,
  agingTitle,
  delivery,
  children,
}: DashboardSectionProps) {
  const { t } = useTranslation();
  return (
    <section
      className="card h-100 dashboard-section"
      style={{ borderTop: `3px solid ${toneColors[accent]}` }}
    >
      <div className="card-header d-flex align-items-center gap-2">
        <h2 className="h6 mb-0 me-auto">{title}</h2>
        {documentType !== undefined ? (
          <Link to="/documents/$type" params={{ type: documentType }} className="small">
            {t("label.view_all_arrow", "View all →")}
          </Link>
        ) : (
          link !== undefined && (
            <Link to={link.to} search={link.search} className="small">
              {link.label}
            </Link>
          )
        )}
        {controls}
      </div>
      <div className="card-body">
        {tiles.length > 0 && (
          <div className="dashboard-tiles mb-3">
            {tiles.map((tile) => (
              <DashboardTile key={tile.label} tile={tile} currency={currency} />
            ))}
          </div>
        )}
        {children}
        {aging !== undefined && (
          <AgingBar buckets={readBuckets(aging)} currency={currency} title={agingTitle} />
        )}
        {delivery !== undefined && <DeliveryBar buckets={readBuckets(delivery)} />}
      </div>
    </section>
  );
}
