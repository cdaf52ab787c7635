import { Fragment, useState } from "react";
import { useTranslation } from "react-i18next";
import { fieldErrorsOfFailure } from "../../foundation/api/fieldErrors";
import { switchCompany } from "../../foundation/session/companySwitching";
import { Badge } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { HelpSteps } from "../../foundation/ui/EmptyState";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Checkbox } from "../../foundation/ui/Switch";
import { useToast } from "../../foundation/ui/ToastProvider";
import {
  assignStaff,
  giveUpClient,
  requestClientSwitch,
  useAddClient,
  usePracticeWrite,
  withdrawClientRequest,
  type Practice,
  type PracticeClient,
} from "../api/practice";
import { joinCodeFromText, partyName } from "../model/companyAccess";

type ClientId = string | number;

function AddClientForm() {
  const { t } = useTranslation();
  const add = useAddClient();
  const [typed, setTyped] = useState("");
  const [error, setError] = useState<string | null>(null);
  const submit = () => {
    setError(null);
    add.mutate(joinCodeFromText(typed), {
      onSuccess: () => setTyped(""),
      onError: (failure) => {
        const fields = fieldErrorsOfFailure(failure);
        setError(
          (failure as { status?: number }).status === 422
            ? (fields.joinCode ??
                fields.clientOwnerId ??
                t("label.invalid_join_code", { defaultValue: "Invalid join code." }))
            : failure.message,
        );
      },
    });
  };
  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        if (typed.trim() !== "" && !add.isPending) submit();
      }}
    >
      <div className="qv-eyebrow mb-2">{t("label.add_a_client", { defaultValue: "Add a client" })}</div>
      <FormField
        label={t("label.add_client_by_join_code2", {
          defaultValue: "Add client by join code, link or email",
        })}
        help={t("label.add_client_by_join_code_hint4", {
          defaultValue:
            "Their code, a link containing it, or the email their company is registered under. They will find the code on their Accountants page.",
        })}
        error={error}
      >
        <Input
          value={typed}
          onChange={(event) => {
            setTyped(event.target.value);
            setError(null);
          }}
          suffix={
            <button type="submit" className="btn btn-primary" disabled={typed.trim() === "" || add.isPending}>
              {add.isPending
                ? t("label.adding", { defaultValue: "Adding…" })
                : t("label.add_client", { defaultValue: "Add client" })}
            </button>
          }
        />
      </FormField>
    </form>
  );
}

/** The client companies the firm works on, who at the firm may open each, and adding a client. */
export function ClientCompaniesTab({ practice }: { practice: Practice }) {
  const { t } = useTranslation();
  const toast = useToast();
  const confirm = useConfirm();
  const [staffOpen, setStaffOpen] = useState<ClientId | null>(null);
  const [opening, setOpening] = useState<ClientId | null>(null);
  const onError = (error: Error) => toast.error(error.message);
  const withdraw = usePracticeWrite((id: ClientId) => withdrawClientRequest(id));
  const giveUp = usePracticeWrite((id: ClientId) => giveUpClient(id));
  const assign = usePracticeWrite(
    ({ id, userId, assigned }: { id: ClientId; userId: ClientId; assigned: boolean }) =>
      assignStaff(id, userId, assigned),
  );

  const open = async (id: ClientId) => {
    setOpening(id);
    try {
      await requestClientSwitch(id);
      await switchCompany(id);
    } catch (error) {
      setOpening(null);
      onError(error as Error);
    }
  };
  const onGiveUp = async (id: ClientId) => {
    const confirmed = await confirm({
      body: t("label.give_up_client_confirm", {
        defaultValue: "Give this client up? Everyone at your firm loses access to their books immediately.",
      }),
      confirmLabel: t("label.give_up", { defaultValue: "Give up" }),
      tone: "danger",
    });
    if (confirmed) giveUp.mutate(id, { onError });
  };
  /** A box shows the change asked for until the practice has loaded again. */
  const isAssigned = (clientId: ClientId, userId: ClientId, saved: boolean) => {
    const asked = assign.isPending ? assign.variables : undefined;
    return asked && String(asked.id) === String(clientId) && String(asked.userId) === String(userId)
      ? asked.assigned
      : saved;
  };
  const staffCell = (client: PracticeClient) => {
    const id = client.clientOwnerId;
    if (client.status === "pending") return t("label.not_yet_decided", { defaultValue: "Not yet decided" });
    const count = client.staffUserIds.length;
    return (
      <button
        type="button"
        className="btn btn-link p-0"
        aria-expanded={staffOpen === id}
        onClick={() => setStaffOpen(staffOpen === id ? null : id)}
      >
        {count === 0
          ? t("label.nobody_yet_assign_someone", { defaultValue: "Nobody yet — assign someone" })
          : t("label.n_of_your_staff", { defaultValue: "{{n}} of your staff", n: count })}
      </button>
    );
  };
  const statusBadge = (client: PracticeClient) => {
    if (client.status === "pending")
      return (
        <Badge tone="warning" className="ms-2">
          {t("label.awaiting_their_approval", { defaultValue: "awaiting their approval" })}
        </Badge>
      );
    if (client.status !== "active" && client.status)
      return (
        <Badge tone="neutral" className="ms-2">
          {client.status}
        </Badge>
      );
    return null;
  };

  return (
    <>
      <HelpSteps
        plain
        lead={t("help.clients_lead3", {
          defaultValue:
            "The companies whose books your firm works on. Adding one is a request — the client approves it and decides what your firm may do.",
        })}
        steps={[
          t("help.clients_step1", {
            defaultValue:
              "Ask the client for their join code. They will find it on their own Accountants page.",
          }),
          t("help.clients_step2", {
            defaultValue: "Paste it below and send the request. It waits until they approve it.",
          }),
          t("help.clients_step3", {
            defaultValue:
              "Assign the colleagues who work on that client — nobody else at your firm can open it.",
          }),
        ]}
        note={t("help.clients_note4", {
          defaultValue:
            "A client can also invite you first — those arrive under Invitations. Either way they can see your firm on their Accountants page and remove you at any time, which takes every one of your staff with it.",
        })}
      />
      <div className="qv-eyebrow mt-3 mb-2">
        {t("label.your_client_companies", { defaultValue: "Your client companies" })}
      </div>
      {practice.clients.length === 0 ? (
        <p className="text-muted">
          {t("label.no_client_companies_yet", { defaultValue: "No client companies yet." })}
        </p>
      ) : (
        <div className="table-responsive">
          <table className="table align-middle">
            <thead>
              <tr>
                <th scope="col">{t("label.company", { defaultValue: "Company" })}</th>
                <th scope="col">{t("label.who_works_on_it", { defaultValue: "Who works on it" })}</th>
                <th scope="col" aria-label={t("label.actions", { defaultValue: "Actions" })} />
              </tr>
            </thead>
            <tbody>
              {practice.clients.map((client) => {
                const id = client.clientOwnerId;
                const pending = client.status === "pending";
                return (
                  <Fragment key={id}>
                    <tr>
                      <td>
                        {partyName(client.name, id)}
                        {statusBadge(client)}
                      </td>
                      <td>{staffCell(client)}</td>
                      <td className="text-end text-nowrap">
                        {pending ? (
                          <button
                            type="button"
                            className="btn btn-sm btn-outline-secondary"
                            disabled={withdraw.isPending}
                            onClick={() => withdraw.mutate(id, { onError })}
                          >
                            {t("label.withdraw", { defaultValue: "Withdraw" })}
                          </button>
                        ) : (
                          <>
                            <button
                              type="button"
                              className="btn btn-sm btn-primary me-2"
                              disabled={opening !== null}
                              onClick={() => void open(id)}
                            >
                              {opening === id
                                ? t("label.opening", { defaultValue: "Opening…" })
                                : t("label.open", { defaultValue: "Open" })}
                            </button>
                            <button
                              type="button"
                              className="btn btn-sm btn-outline-danger"
                              disabled={giveUp.isPending}
                              onClick={() => void onGiveUp(id)}
                            >
                              {t("label.revoke", { defaultValue: "Revoke" })}
                            </button>
                          </>
                        )}
                      </td>
                    </tr>
                    {staffOpen === id && !pending && (
                      <tr>
                        <td colSpan={3}>
                          <p className="text-muted small mb-2">
                            {t("help.assign_staff", {
                              defaultValue:
                                "Only these people can open this client. Everyone else at your firm is refused, even though the firm has access.",
                            })}
                          </p>
                          {practice.members.map((member) => (
                            <Checkbox
                              key={member.userId}
                              label={member.email ?? String(member.userId)}
                              checked={isAssigned(
                                id,
                                member.userId,
                                client.staffUserIds.map(String).includes(String(member.userId)),
                              )}
                              disabled={assign.isPending}
                              onChange={(event) =>
                                assign.mutate(
                                  { id, userId: member.userId, assigned: event.target.checked },
                                  { onError },
                                )
                              }
                            />
                          ))}
                        </td>
                      </tr>
                    )}
                  </Fragment>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
      <AddClientForm />
    </>
  );
}
