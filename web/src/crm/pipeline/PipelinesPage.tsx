import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { EmptyState } from "../../foundation/ui/EmptyState";
import { QueryView } from "../../foundation/ui/QueryView";
import { pipelinesQuery } from "../api/pipelines";
import { sortedStages, type Pipeline } from "../model/board";
import { AddStageDialog } from "./AddStageDialog";
import { NewPipelineDialog } from "./NewPipelineDialog";

/** "Manage Pipelines": the company's pipelines with their stages. */
export function PipelinesPage() {
  const { t } = useTranslation();
  const pipelines = useQuery(pipelinesQuery());
  const [creating, setCreating] = useState(false);
  const [addingTo, setAddingTo] = useState<Pipeline | null>(null);
  const newButton = (
    <Button iconStart={<i className="fas fa-plus" aria-hidden="true" />} onClick={() => setCreating(true)}>
      {t("label.new_pipeline", "New pipeline")}
    </Button>
  );

  return (
    <div className="container-fluid py-3">
      <PageHeader title={t("label.manage_pipelines", "Manage Pipelines")} actions={newButton} />
      <QueryView
        query={pipelines}
        isEmpty={(list) => list.length === 0}
        empty={
          <EmptyState
            icon="fa-filter"
            title={t("label.no_pipelines", "No pipelines yet")}
            description={t(
              "label.no_pipelines_help",
              "Create your first pipeline with the button above, then add its stages — e.g. Qualified → Proposal → Won.",
            )}
            action={newButton}
          />
        }
      >
        {(list) => (
          <div className="row g-3">
            {list.map((pipeline) => (
              <div key={pipeline.id} className="col-md-6 col-xl-4">
                <Card
                  title={
                    <>
                      {pipeline.name}
                      {pipeline.isDefault && (
                        <Badge tone="primary" className="ms-2">
                          {t("label.default", "Default")}
                        </Badge>
                      )}
                    </>
                  }
                  actions={
                    <Button
                      size="sm"
                      variant="secondary"
                      iconStart={<i className="fas fa-plus" aria-hidden="true" />}
                      aria-label={`${t("label.stage", "Stage")} – ${pipeline.name}`}
                      onClick={() => setAddingTo(pipeline)}
                    >
                      {t("label.stage", "Stage")}
                    </Button>
                  }
                >
                  {pipeline.stages.length === 0 ? (
                    <p className="text-muted mb-0">
                      {t("label.no_stages", "No stages yet — add the steps a deal moves through.")}
                    </p>
                  ) : (
                    <ol className="list-unstyled mb-0">
                      {sortedStages(pipeline.stages).map((stage, index) => (
                        <li key={stage.id} className="d-flex align-items-center gap-2 py-1">
                          <span className="text-muted">{index + 1}.</span>
                          <span>{stage.name}</span>
                          {stage.isWon && <Badge tone="success">{t("label.won", "Won")}</Badge>}
                          {stage.isLost && <Badge tone="error">{t("label.lost", "Lost")}</Badge>}
                          <span className="ms-auto text-muted">{stage.probabilityPct}%</span>
                        </li>
                      ))}
                    </ol>
                  )}
                </Card>
              </div>
            ))}
          </div>
        )}
      </QueryView>
      {creating && <NewPipelineDialog onClose={() => setCreating(false)} />}
      {addingTo && <AddStageDialog pipeline={addingTo} onClose={() => setAddingTo(null)} />}
    </div>
  );
}
