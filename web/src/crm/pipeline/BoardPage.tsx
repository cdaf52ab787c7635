import "./board.css";
import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { formatNumber } from "../../foundation/format/numberFormat";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { Input } from "../../foundation/ui/Input";
import { Tooltip } from "../../foundation/ui/Tooltip";
import { opportunitiesQuery, pipelinesQuery, useMoveOpportunity } from "../api/pipelines";
import { boardColumns, sortedStages, type Pipeline, type Stage } from "../model/board";
import { BoardCard } from "./BoardCard";
import { OpportunityCreateDialog } from "./OpportunityCreateDialog";

/** The board: a column per stage of the chosen pipeline, a card per deal. */
export function BoardPage() {
  const { t } = useTranslation();
  const pipelines = useQuery(pipelinesQuery());
  const [chosen, setChosen] = useState<string | null>(null);

  return (
    <div className="container-fluid py-3">
      <PageHeader
        title={t("label.opportunities", "Opportunities")}
        actions={
          <Link to="/crm/pipelines" className="btn btn-secondary">
            {t("label.manage_pipelines_action", "Manage pipelines")}
          </Link>
        }
      />
      {pipelines.isError ? (
        <Alert tone="error">{pipelines.error.message}</Alert>
      ) : !pipelines.data ? (
        <p>{t("label.loading", "Loading…")}</p>
      ) : (
        <ChosenBoard pipelines={pipelines.data} chosen={chosen} onChoose={setChosen} />
      )}
    </div>
  );
}

type ChosenBoardProps = { pipelines: Pipeline[]; chosen: string | null; onChoose: (id: string) => void };

/** The chosen pipeline's board, else the first one's; without pipelines, the way to create one. */
function ChosenBoard({ pipelines, chosen, onChoose }: ChosenBoardProps) {
  const { t } = useTranslation();
  const pipeline = pipelines.find((candidate) => candidate.id === chosen) ?? pipelines[0];
  if (!pipeline)
    return (
      <Alert tone="info">
        {t("label.no_pipeline_yet", "No pipeline yet. ")}
        <Link to="/crm/pipelines">
          {t("label.create_pipeline_and_stages", "Create a pipeline and stages")}
        </Link>
        {t("label.no_pipeline_yet_end", " to start tracking opportunities.")}
      </Alert>
    );
  return <PipelineBoard pipelines={pipelines} pipeline={pipeline} onChoose={onChoose} />;
}

type PipelineBoardProps = { pipelines: Pipeline[]; pipeline: Pipeline; onChoose: (id: string) => void };

function PipelineBoard({ pipelines, pipeline, onChoose }: PipelineBoardProps) {
  const { t } = useTranslation();
  const [search, setSearch] = useState("");
  const [creatingIn, setCreatingIn] = useState<Stage | null>(null);
  const opportunities = useQuery(opportunitiesQuery(pipeline.id));
  const move = useMoveOpportunity();
  const stages = sortedStages(pipeline.stages);
  const columns = boardColumns(pipeline, opportunities.data ?? [], search);

  return (
    <>
      <Card className="mb-3">
        <div className="d-flex flex-wrap gap-2 align-items-center">
          <Button disabled={stages.length === 0} onClick={() => setCreatingIn(stages[0] ?? null)}>
            {t("label.new_opportunity", "New opportunity")}
          </Button>
          <NativeSelect
            className="w-auto"
            aria-label={t("label.pipeline", "Pipeline")}
            clearable={false}
            value={pipeline.id}
            onChange={onChoose}
            options={pipelines.map((option) => ({
              value: option.id,
              label: option.name || t("label.unnamed", "(unnamed)"),
            }))}
          />
          <Input
            type="search"
            className="w-auto"
            aria-label={t("label.search_opportunities", "Search opportunities…")}
            placeholder={t("label.search_opportunities", "Search opportunities…")}
            value={search}
            onChange={(event) => setSearch(event.target.value)}
          />
        </div>
      </Card>
      {move.isError && (
        <Alert tone="error" onDismiss={() => move.reset()}>
          {move.error.message}
        </Alert>
      )}
      {opportunities.isError && <Alert tone="error">{opportunities.error.message}</Alert>}
      {stages.length === 0 ? (
        <Alert tone="warning">
          {t("label.pipeline_no_stages", "This pipeline has no stages yet. ")}
          <Link to="/crm/pipelines">{t("label.add_stages", "Add stages")}</Link>.
        </Alert>
      ) : (
        <div className="crm-board" aria-busy={opportunities.isPending}>
          {columns.map((column) => {
            const closing = column.stage.isWon || column.stage.isLost;
            return (
              <section
                key={column.stage.id}
                className="crm-board__column"
                aria-label={column.stage.name}
                data-stage-id={column.stage.id}
              >
                <div className="d-flex align-items-center gap-2">
                  <h2 className="h6 mb-0">{column.stage.name}</h2>
                  <Badge tone={column.stage.isWon ? "success" : column.stage.isLost ? "error" : "primary"}>
                    {column.opportunities.length}
                  </Badge>
                  <span className="ms-auto small text-muted">{column.stage.probabilityPct}%</span>
                </div>
                <Tooltip label={t("label.board_totals_tip", "Total · weighted (amount × probability)")}>
                  <div className="small text-muted mb-2" tabIndex={0} data-testid="column-totals">
                    {formatNumber(column.total)} · ≈{formatNumber(column.weighted)}
                  </div>
                </Tooltip>
                {column.opportunities.length === 0 ? (
                  <p className="small text-muted">{t("label.no_opportunities", "No opportunities")}</p>
                ) : (
                  column.opportunities.map((deal) => (
                    <BoardCard
                      key={deal.id}
                      deal={deal}
                      stage={column.stage}
                      stages={stages}
                      onMove={(stageId) => move.mutate({ id: deal.id, stageId })}
                    />
                  ))
                )}
                {!closing && (
                  <Button
                    size="sm"
                    variant="ghost"
                    className="w-100"
                    iconStart={<i className="fas fa-plus" aria-hidden="true" />}
                    onClick={() => setCreatingIn(column.stage)}
                  >
                    {t("label.add_opportunity", "Add opportunity")}
                  </Button>
                )}
              </section>
            );
          })}
        </div>
      )}
      {creatingIn && (
        <OpportunityCreateDialog
          pipeline={pipeline}
          stageId={creatingIn.id}
          onClose={() => setCreatingIn(null)}
        />
      )}
    </>
  );
}
