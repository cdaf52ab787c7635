import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { useUnsavedChanges } from "../../foundation/navigation/useUnsavedChanges";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { Select } from "../../foundation/ui/Select";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { ticketFormOptionsQuery, useCreateTicket } from "../api/support";
import { TicketAttachments } from "./TicketAttachments";

const fieldNames = [
  "title",
  "description",
  "issueType",
  "priority",
  "email",
  "name",
  "phone",
  "actualResult",
  "expectedResult",
] as const;
type Fields = Record<(typeof fieldNames)[number], string>;
const empty = Object.fromEntries(fieldNames.map((name) => [name, ""])) as Fields;

/** A new support ticket; once created, files can be attached to it. */
export function NewTicketPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const options = useQuery(ticketFormOptionsQuery());
  const create = useCreateTicket();
  const [typed, setTyped] = useState<Partial<Fields>>({});
  const [isPublic, setIsPublic] = useState(true);
  const [failure, setFailure] = useState<string | null>(null);
  const [createdId, setCreatedId] = useState<string | null>(null);
  const changes = useUnsavedChanges();
  usePageTitle(createdId !== null ? t("label.ticket_created", { defaultValue: "Ticket created" }) : null);

  // E-mail and name start from the form options while the user has not typed them.
  const fields: Fields = {
    ...empty,
    email: options.data?.prefillEmail ?? "",
    name: options.data?.prefillName ?? "",
    ...typed,
  };
  const set = (name: keyof Fields, value: string) => {
    changes.changed();
    setTyped((current) => ({ ...current, [name]: value }));
  };
  const choice = (list: Array<{ value: string; label: string }>, value: string) =>
    list.find((entry) => entry.value === value) ?? null;

  const submit = () => {
    setFailure(null);
    create.mutate(
      { ...fields, isPublic },
      {
        onSuccess: (ticketId) => {
          changes.saved();
          flash.success("ticket_create_success", "Ticket created.");
          if (ticketId === null) void navigate({ to: "/helpdesk" });
          else setCreatedId(ticketId);
        },
        onError: (error) =>
          setFailure(
            error.message ||
              t("label.could_not_submit_ticket", {
                defaultValue: "Could not submit ticket. Please try again.",
              }),
          ),
      },
    );
  };

  if (createdId !== null)
    return (
      <div className="container-fluid py-3">
        <Alert tone="success">
          {t("label.ticket_created_attach", {
            defaultValue: "Your ticket has been created. You can attach files below, then finish.",
          })}
        </Alert>
        <TicketAttachments ticketId={createdId} />
        <div className="d-flex gap-2 mt-3">
          <Link to="/helpdesk" className="btn btn-primary">
            {t("label.done", { defaultValue: "Done" })}
          </Link>
          <Link
            to="/helpdesk/$ticketId"
            params={{ ticketId: createdId }}
            className="btn btn-outline-secondary"
          >
            {t("label.view_ticket", { defaultValue: "View ticket" })}
          </Link>
        </div>
      </div>
    );

  const issueTypes = options.data?.issueTypeOptions ?? [];
  const priorities = options.data?.priorityOptions ?? [];
  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/helpdesk" }}
        actions={
          <Button onClick={submit} disabled={create.isPending}>
            {create.isPending
              ? t("label.submitting", { defaultValue: "Submitting…" })
              : t("label.submit_ticket", { defaultValue: "Submit ticket" })}
          </Button>
        }
      />
      {failure !== null ? <Alert tone="error">{failure}</Alert> : null}
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <div className="row g-3">
          <FormField className="col-12" label={t("label.title", { defaultValue: "Title" })} required>
            <Input value={fields.title} required onChange={(event) => set("title", event.target.value)} />
          </FormField>
          <FormField className="col-md-6" label={t("label.issue_type", { defaultValue: "Issue type" })}>
            <Select
              inputId="ticket-issue-type"
              options={issueTypes}
              placeholder="— select —"
              value={choice(issueTypes, fields.issueType)}
              onChange={(value) => set("issueType", value?.value ?? "")}
            />
          </FormField>
          <FormField className="col-md-6" label={t("label.priority", { defaultValue: "Priority" })}>
            <Select
              inputId="ticket-priority"
              options={priorities}
              placeholder="— select —"
              value={choice(priorities, fields.priority)}
              onChange={(value) => set("priority", value?.value ?? "")}
            />
          </FormField>
          <FormField
            className="col-12"
            label={t("label.description", { defaultValue: "Description" })}
            tip="tooltip.helpdesk_description"
          >
            <Textarea
              rows={5}
              value={fields.description}
              onChange={(event) => set("description", event.target.value)}
            />
          </FormField>
          <FormField
            className="col-md-6"
            label={t("label.actual_result", { defaultValue: "Actual result" })}
            tip="tooltip.helpdesk_actual_result"
          >
            <Textarea
              rows={3}
              value={fields.actualResult}
              onChange={(event) => set("actualResult", event.target.value)}
            />
          </FormField>
          <FormField
            className="col-md-6"
            label={t("label.expected_result", { defaultValue: "Expected result" })}
            tip="tooltip.helpdesk_expected_result"
          >
            <Textarea
              rows={3}
              value={fields.expectedResult}
              onChange={(event) => set("expectedResult", event.target.value)}
            />
          </FormField>
          <FormField
            className="col-md-4"
            label={t("label.your_email", { defaultValue: "Your email" })}
            required
          >
            <Input
              type="email"
              value={fields.email}
              required
              onChange={(event) => set("email", event.target.value)}
            />
          </FormField>
          <FormField className="col-md-4" label={t("label.your_name", { defaultValue: "Your name" })}>
            <Input value={fields.name} onChange={(event) => set("name", event.target.value)} />
          </FormField>
          <FormField className="col-md-4" label={t("label.phone", { defaultValue: "Phone" })}>
            <Input value={fields.phone} onChange={(event) => set("phone", event.target.value)} />
          </FormField>
        </div>
        <Switch
          className="mt-3"
          inline
          label={t("label.allow_this_ticket_to_be_shared_publicly", {
            defaultValue: "Allow this ticket to be shared publicly",
          })}
          checked={isPublic}
          onChange={(event) => {
            changes.changed();
            setIsPublic(event.target.checked);
          }}
        />
      </form>
    </div>
  );
}
