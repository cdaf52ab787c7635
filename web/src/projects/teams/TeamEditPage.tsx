import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormSection } from "../../foundation/ui/FormSection";
import { QueryView } from "../../foundation/ui/QueryView";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { teamQuery, useSaveTeam } from "../api/teams";
import { numberText } from "../model/projectForm";
import { TeamFields, teamBodyOf, type TeamFormState } from "./TeamFields";

export type TeamEditPageProps = { teamId: string };

/** A team's edit page at /project/teams/$id/edit. */
export function TeamEditPage({ teamId }: TeamEditPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const stored = useQuery(teamQuery(teamId));
  const [draft, setDraft] = useState<TeamFormState | null>(null);
  const save = useSaveTeam(teamId);

  return (
    <QueryView query={stored}>
      {(team) => {
        const form = draft ?? {
          name: team.name,
          description: team.description ?? "",
          hourlyRate: numberText(team.hourlyRate),
          isDefault: team.isDefault,
        };
        const submit = () =>
          save.mutate(teamBodyOf(form), {
            onSuccess: () => {
              flash.success("team_update_success", "Team successfully updated.");
              void navigate({ to: "/project/teams" });
            },
          });
        return (
          <div className="container-fluid py-3">
            <RecordHeader
              back={{ to: "/project/teams" }}
              recordName={team.name}
              actions={
                <Button variant="primary" disabled={save.isPending} onClick={submit}>
                  {save.isPending ? t("label.saving", "Saving…") : t("label.save_changes", "Save changes")}
                </Button>
              }
            />
            {save.isError ? <Alert tone="error">{save.error.message}</Alert> : null}
            <form
              className="col-lg-7"
              onSubmit={(event) => {
                event.preventDefault();
                submit();
              }}
            >
              <FormSection tile title={t("label.team", "Team")}>
                <TeamFields form={form} onChange={(patch) => setDraft({ ...form, ...patch })} />
              </FormSection>
            </form>
          </div>
        );
      }}
    </QueryView>
  );
}
