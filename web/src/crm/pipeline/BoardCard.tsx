import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import { classNames } from "../../foundation/ui/Button";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { probabilityWidth, type BoardOpportunity, type Stage } from "../model/board";

export type BoardCardProps = {
  deal: BoardOpportunity;
  stage: Stage;
  stages: Stage[];
  onMove: (stageId: string) => void;
};

export function BoardCard({ deal, stage, stages, onMove }: BoardCardProps) {
  const { t } = useTranslation();
  const moveGroup = t("label.move_to_stage", "Move to stage");
  return (
    <article
      className={classNames(
        "crm-board__card",
        stage.isWon && "crm-board__card--won",
        stage.isLost && "crm-board__card--lost",
      )}
      data-opportunity-id={deal.id}
    >
      <div className="d-flex align-items-start gap-2">
        <Link to="/crm/opportunities/$id" params={{ id: deal.id }} className="fw-semibold me-auto">
          {deal.name || t("label.unnamed", "(unnamed)")}
        </Link>
        <RowActionsMenu
          label={t("label.actions", "Actions")}
          actions={[
            {
              key: "open",
              label: t("label.open_action", "Open"),
              icon: "fa-arrow-up-right-from-square",
              to: "/crm/opportunities/$id",
              params: { id: deal.id },
            },
            ...stages.map((target) => ({
              key: `move-${target.id}`,
              label: target.name,
              group: moveGroup,
              icon: target.isWon ? "fa-trophy" : target.isLost ? "fa-xmark" : "fa-arrow-right",
              disabled: target.id === deal.stageId,
              onClick: () => onMove(target.id),
            })),
          ]}
        />
      </div>
      <div className="small text-muted mt-1">
        {t("label.win_probability_value", "{{pct}}% win probability", { pct: deal.probabilityPct })}
      </div>
      <div
        className="crm-board__bar my-1"
        role="progressbar"
        aria-label={t("label.win_probability", "Win probability")}
        aria-valuenow={probabilityWidth(deal.probabilityPct)}
        aria-valuemin={0}
        aria-valuemax={100}
      >
        <div className="crm-board__bar-fill" style={{ width: `${probabilityWidth(deal.probabilityPct)}%` }} />
      </div>
      <div className="d-flex small mt-1">
        <span className="text-muted">
          <i className="far fa-clock me-1" aria-hidden="true" />
          {deal.expectedCloseDate
            ? formatDate(deal.expectedCloseDate)
            : t("label.no_close_date", "No close date")}
        </span>
        <span className="ms-auto fw-semibold">
          {formatNumber(deal.amount)}
          {deal.currency ? ` ${deal.currency}` : ""}
        </span>
      </div>
    </article>
  );
}
