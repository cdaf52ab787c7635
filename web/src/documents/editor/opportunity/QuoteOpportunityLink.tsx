import { useQuery, useQueryClient } from "@tanstack/react-query";
import { Link, useNavigate } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { useModules } from "../../../foundation/frame/useModules";
import { Badge, type Tone } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import {
  createOpportunityFromDocument,
  opportunityByDocumentQuery,
  opportunityKeys,
  type OpportunityLink,
} from "../../api/opportunities";
import { useGuardedMutation } from "../../../foundation/actions/useGuardedMutation";

export type QuoteOpportunityLinkProps = { documentId: string };

const statusTones: Record<string, Tone> = { won: "success", lost: "error" };

/** The badge text of an opportunity: its stage while open, else its status, with the chance and name. */
export function opportunityBadgeText(opportunity: OpportunityLink): string {
  const stage = opportunity.status === "open" ? (opportunity.stageName ?? "Open") : opportunity.status;
  return `${stage} · ${opportunity.probabilityPct}% ${opportunity.name}`;
}

function LinkedOpportunity({ documentId }: QuoteOpportunityLinkProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const found = useQuery(opportunityByDocumentQuery(documentId));
  const create = useGuardedMutation({
    mutationFn: () => createOpportunityFromDocument(documentId),
    onSuccess: async ({ id }) => {
      flash.success("opportunity_created_from_quote", "Opportunity created from quote.");
      await queryClient.invalidateQueries({ queryKey: opportunityKeys.byDocument(documentId) });
      await navigate({ to: "/crm/opportunities/$id", params: { id: String(id) } });
    },
    onError: (error) => flash.toast.error(error.message),
  });
  if (!found.isSuccess) return null;
  const opportunity = found.data;
  if (opportunity === null) {
    return (
      <div className="qv-opportunity-strip">
        <Button
          variant="soft"
          size="sm"
          loading={create.isPending}
          iconStart={<i className="fas fa-filter" aria-hidden="true" />}
          onClick={() => create.mutate()}
        >
          {t("label.create_opportunity_from_quote", { defaultValue: "Create opportunity from quote" })}
        </Button>
      </div>
    );
  }
  return (
    <div className="qv-opportunity-strip">
      {t("label.opportunity", { defaultValue: "Opportunity:" })}{" "}
      <Link to="/crm/opportunities/$id" params={{ id: String(opportunity.id) }}>
        <Badge tone={statusTones[opportunity.status] ?? "info"}>{opportunityBadgeText(opportunity)}</Badge>
      </Link>
    </div>
  );
}

/** A quote's link to its sales opportunity, shown only with the CRM module on. */
export function QuoteOpportunityLink({ documentId }: QuoteOpportunityLinkProps) {
  const { isEnabled } = useModules();
  if (!isEnabled("crm")) return null;
  return <LinkedOpportunity documentId={documentId} />;
}
