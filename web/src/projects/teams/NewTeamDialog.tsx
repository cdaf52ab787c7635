import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useSaveTeam } from "../api/teams";
import { TeamFields, teamBodyOf, type TeamFormState } from "./TeamFields";

export type NewTeamDialogProps = { onClose: () => void };

/** The dialog that creates a team. */
export function NewTeamDialog({ onClose }: NewTeamDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const [form, setForm] = useState<TeamFormState>({
    name: "",
    description: "",
    hourlyRate: "",
    isDefault: false,
  });
  const save = useSaveTeam();
  const blank = form.name.trim() === "";
  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.new_team", "New team")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button variant="primary" type="submit" form="new-team-form" disabled={blank || save.isPending}>
            {t("label.create", "Create")}
          </Button>
        </>
      }
    >
      <form
        id="new-team-form"
        onSubmit={(event) => {
          event.preventDefault();
          if (blank || save.isPending) return;
          save.mutate(teamBodyOf(form), {
            onSuccess: () => {
              flash.success("team_create_success", "Team successfully created.");
              onClose();
            },
          });
        }}
      >
        {save.isError ? <Alert tone="error">{save.error.message}</Alert> : null}
        <TeamFields
          form={form}
          onChange={(patch) => setForm((current) => ({ ...current, ...patch }))}
          focusName
        />
      </form>
    </Modal>
  );
}
