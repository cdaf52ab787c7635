import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { toGuideUrl } from "../../../brands/brand";
import { openExternalUrl } from "../../../foundation/desktop/externalUrl";
import { Alert, Badge } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { linkedOrdersQuery, threeWayMatchQuery } from "../../api/purchaseOrderLink";
import { LinkPurchaseOrderDialog } from "./LinkPurchaseOrderDialog";
import { matchOutcome, matchOutcomeTones, matchSummary, type MatchOutcome } from "./orderPairing";

export type ThreeWayMatchTabProps = { documentId: string | null };

function OutcomeBadge({ outcome }: { outcome: string | null | undefined }) {
  const { t } = useTranslation();
  const key: MatchOutcome = matchOutcome(outcome);
  const labels: Record<MatchOutcome, string> = {
    matched: t("label.match_matched", "Matched"),
    review: t("label.match_review", "Needs review"),
    blocked: t("label.match_blocked", "Blocked"),
  };
  return <Badge tone={matchOutcomeTones[key]}>{labels[key]}</Badge>;
}

export function ThreeWayMatchIntro() {
  const { t } = useTranslation();
  return (
    <>
      <h3 className="h6">{t("label.three_way_match", "Three-way match")}</h3>
      <p className="small">
        {t(
          "label.match_intro",
          "Checks this supplier invoice line by line against what you ordered (the purchase order) and what actually arrived (the goods receipt), so you only pay for goods you ordered and received.",
        )}
      </p>
      <ul className="small">
        <li>{t("label.match_intro_matched", "Matched — ordered, received and invoiced agree.")}</li>
        <li>{t("label.match_intro_review", "Needs review — a difference within the tolerance you set.")}</li>
        <li>
          {t(
            "label.match_intro_blocked",
            "Blocked — payment is held until it is fixed, or overridden with a reason.",
          )}
        </li>
      </ul>
    </>
  );
}

export function LinkedPurchaseOrders({ invoiceId }: { invoiceId: string }) {
  const { t } = useTranslation();
  const [linking, setLinking] = useState(false);
  const linked = useQuery(linkedOrdersQuery(invoiceId));
  const orders = linked.data ?? [];
  return (
    <div className="mb-3">
      <p className="small mb-2">
        {t("label.linked_purchase_orders", "Purchase order")}:{" "}
        {orders.length === 0
          ? t("label.linked_purchase_orders_none", "not linked")
          : orders.map((order, index) => (
              <span key={order.id}>
                {index > 0 && ", "}
                <Link to="/documents/$type/edit/$id" params={{ type: "purchaseOrder", id: order.id }}>
                  {order.documentNumber || order.id}
                </Link>
              </span>
            ))}
      </p>
      <Button size="sm" variant="secondary" onClick={() => setLinking(true)}>
        {t("label.link_to_purchase_order", "Link to purchase order")}
      </Button>
      {linking && <LinkPurchaseOrderDialog invoiceId={invoiceId} onClose={() => setLinking(false)} />}
    </div>
  );
}

function SavedMatchResult({ invoiceId }: { invoiceId: string }) {
  const { t } = useTranslation();
  const match = useQuery(threeWayMatchQuery(invoiceId));
  if (match.isPending) return <p className="small text-body-secondary">{t("label.loading", "Loading…")}</p>;
  if (match.isError) return <Alert tone="error">{match.error.message}</Alert>;
  const answer = match.data;
  if (!answer.matchable) {
    return (
      <p className="small">
        {answer.reason ??
          t("label.match_not_matchable", "This invoice has no purchase-order lines behind it.")}{" "}
        {t(
          "label.match_not_matchable_hint_link",
          "To have it checked, use Link to purchase order above and confirm which order line each invoice line bills.",
        )}
      </p>
    );
  }
  const { problems, total } = matchSummary(answer);
  const off = answer.lines.filter((line) => matchOutcome(line.outcome) !== "matched");
  return (
    <div className="three-way-match-result">
      <div className="d-flex align-items-center gap-2 mb-2">
        <Button
          size="sm"
          variant="secondary"
          disabled={match.isFetching}
          onClick={() => void match.refetch()}
        >
          <i className={`fas fa-rotate me-1${match.isFetching ? " fa-spin" : ""}`} aria-hidden="true" />
          {t("label.match_run_again", "Run the check again")}
        </Button>
        <OutcomeBadge outcome={answer.outcome} />
      </div>
      <p className="small mb-2">
        {t("label.match_line_summary", "{{problems}} of {{total}} line(s) need attention", {
          problems,
          total,
        })}
      </p>
      {off.length === 0 && (
        <p className="small">
          {t("label.match_all_good", "Ordered, received and invoiced agree on every line.")}
        </p>
      )}
      {off.map((line, index) => (
        <div key={line.reference ?? index} className="border rounded p-2 mb-2">
          <div className="d-flex justify-content-between gap-2">
            <strong className="small">{line.description || t("label.match_unnamed_line", "Line")}</strong>
            <OutcomeBadge outcome={line.outcome} />
          </div>
          <ul className="small mb-0 mt-1">
            {line.reasons.map((reason) => (
              <li key={reason}>{reason}</li>
            ))}
          </ul>
        </div>
      ))}
    </div>
  );
}

export function ThreeWayMatchResult({ documentId }: ThreeWayMatchTabProps) {
  const { t } = useTranslation();
  if (documentId === null) {
    return (
      <Alert tone="info">
        {t(
          "label.match_save_first_long",
          "Save this invoice (as a draft is enough) to run the match. Only lines converted from a purchase order are matched — lines typed by hand have no order behind them.",
        )}
      </Alert>
    );
  }
  return <SavedMatchResult invoiceId={documentId} />;
}

export function MatchGuideLink() {
  const { t } = useTranslation();
  return (
    <Button variant="ghost" size="sm" onClick={() => void openExternalUrl(toGuideUrl("goods-receipts"))}>
      {t("label.match_guide_link", "How three-way matching works")}
    </Button>
  );
}

/** The side panel's three-way match of a supplier invoice. */
export function ThreeWayMatchTab({ documentId }: ThreeWayMatchTabProps) {
  return (
    <div className="three-way-match-tab">
      <ThreeWayMatchIntro />
      {documentId !== null && <LinkedPurchaseOrders invoiceId={documentId} />}
      <ThreeWayMatchResult documentId={documentId} />
      <MatchGuideLink />
    </div>
  );
}
