import "./board.css";
import { useQuery } from "@tanstack/react-query";
import { Link, useParams } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { ApiRequestError } from "../../foundation/api/apiError";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import { RecordNotFound } from "../../foundation/navigation/RecordNotFound";
import { Alert, Badge, type Tone } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { opportunityQuery, useCloseOpportunity, type OpportunityDetail } from "../api/pipelines";
import { weightedValue } from "../model/opportunity";

const statusTone = (status: string): Tone =>
  status === "won" ? "success" : status === "lost" ? "error" : "neutral";

/** One deal: key facts, where it came from, its stage history; open deals can be closed. */
export function OpportunityPage() {
  const { t } = useTranslation();
  const { id } = useParams({ from: "/crm/opportunities/$id" });
  const detail = useQuery(opportunityQuery(id));

  if (detail.isError) {
    if (detail.error instanceof ApiRequestError && detail.error.status === 404)
      return (
        <RecordNotFound
          record={t("label.opportunity", "Opportunity")}
          backTo="/crm/pipeline"
          backLabel={t("label.back_to_pipeline", "Back to pipeline")}
        />
      );
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{detail.error.message}</Alert>
      </div>
    );
  }
  if (!detail.data)
    return (
      <div className="container-fluid py-3 row" aria-busy="true">
        <div className="col-md-4">
          <div className="crm-skeleton" />
        </div>
        <div className="col-md-8">
          <div className="crm-skeleton" />
        </div>
      </div>
    );
  return <OpportunityView id={id} deal={detail.data} />;
}

function OpportunityView({ id, deal }: { id: string; deal: OpportunityDetail }) {
  const { t } = useTranslation();
  const flash = useFlash();
  const close = useCloseOpportunity();
  const dash = <span className="text-muted">—</span>;
  const money = (value: number) => `${formatNumber(value)}${deal.currency ? ` ${deal.currency}` : ""}`;
  const finish = (outcome: "win" | "lose") =>
    close.mutate(
      { id, outcome },
      {
        onSuccess: () =>
          outcome === "win"
            ? flash.success("opportunity_won_success", "Opportunity marked as won.")
            : flash.success("opportunity_lost_success", "Opportunity marked as lost."),
      },
    );
  const stageLabel = (stageId: string | null, name: string | null) =>
    stageId === null ? "—" : (name ?? t("label.deleted_stage", "(deleted stage)"));

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/crm/pipeline" }}
        label={null}
        recordName={deal.name}
        badges={<Badge tone={statusTone(deal.status)}>{deal.status}</Badge>}
        actions={
          deal.status === "open" ? (
            <>
              <Button variant="secondary" disabled={close.isPending} onClick={() => finish("win")}>
                {t("label.mark_won", "Mark won")}
              </Button>
              <Button variant="secondary" disabled={close.isPending} onClick={() => finish("lose")}>
                {t("label.mark_lost", "Mark lost")}
              </Button>
            </>
          ) : undefined
        }
      />
      {close.isError && <Alert tone="error">{close.error.message}</Alert>}
      <div className="row g-3">
        <div className="col-md-4">
          <Card title={t("label.key_information", "Key information")}>
            <dl className="mb-0">
              <dt>{t("label.stage", "Stage")}</dt>
              <dd>{deal.stageName ?? dash}</dd>
              <dt>{t("label.amount", "Amount")}</dt>
              <dd>{money(deal.amount)}</dd>
              <dt>{t("label.probability", "Probability")}</dt>
              <dd>{deal.probabilityPct}%</dd>
              <dt>{t("label.weighted_value", "Weighted value")}</dt>
              <dd>{money(weightedValue(deal.amount, deal.probabilityPct))}</dd>
              <dt>{t("label.expected_close", "Expected close")}</dt>
              <dd>{deal.expectedCloseDate ? formatDate(deal.expectedCloseDate) : dash}</dd>
              <dt>{t("label.source", "Source")}</dt>
              <dd className="mb-0">
                {deal.documentId ? (
                  <Link
                    to="/documents/$type/edit/$id"
                    params={{ type: deal.documentType ?? "quote", id: deal.documentId }}
                  >
                    {deal.documentType ?? t("label.document", "Document")}
                  </Link>
                ) : (
                  dash
                )}
              </dd>
            </dl>
          </Card>
        </div>
        <div className="col-md-8">
          <Card title={t("label.stage_history", "Stage history")} padding="none">
            {deal.stageHistory.length === 0 ? (
              <p className="text-muted p-3 mb-0">{t("label.no_stage_changes", "No stage changes yet.")}</p>
            ) : (
              <table className="table table-sm mb-0">
                <thead>
                  <tr>
                    <th>{t("label.when", "When")}</th>
                    <th>{t("label.from_to", "From → To")}</th>
                    <th>{t("label.days_in_prev_stage", "Days in prev. stage")}</th>
                  </tr>
                </thead>
                <tbody>
                  {deal.stageHistory.map((change, index) => (
                    <tr key={index}>
                      <td>{change.changedOn ?? "—"}</td>
                      <td>
                        {stageLabel(change.fromStageId, change.fromStageName)} →{" "}
                        {stageLabel(change.toStageId, change.toStageName)}
                      </td>
                      <td>{change.daysInStage ?? "—"}</td>
                    </tr>
                  ))}
                </tbody>
              </table>
            )}
          </Card>
        </div>
      </div>
    </div>
  );
}
