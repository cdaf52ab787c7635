import { useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { DateField } from "../format/DateField";
import { formatDate } from "../format/dateFormat";
import { formatMoney } from "../format/numberFormat";
import { useUserSettings } from "../preferences/useUserSettings";
import { Avatar, Sensitive, SkeletonLines } from "../ui/Avatar";
import { Alert, Badge, type Tone } from "../ui/Badge";
import { BulkSelectionBar } from "../ui/BulkSelectionBar";
import { Button, IconButton, LoadingButton } from "../ui/Button";
import { Card } from "../ui/Card";
import { useConfirm } from "../ui/ConfirmProvider";
import { EmptyState } from "../ui/EmptyState";
import { FormField } from "../ui/FormField";
import { FormSection } from "../ui/FormSection";
import { AmountInput, Input, Textarea } from "../ui/Input";
import { Modal } from "../ui/Modal";
import { NumberInput } from "../ui/NumberInput";
import { PageHeader } from "../navigation/PageHeader";
import { PromptDialog } from "../ui/PromptDialog";
import { RowActionsMenu } from "../ui/RowActionsMenu";
import { Select, type SelectOption } from "../ui/Select";
import { Stepper } from "../ui/Stepper";
import { Checkbox, Switch } from "../ui/Switch";
import { TabPanel, Tabs } from "../ui/Tabs";
import { useFlash } from "../ui/ToastProvider";
import { Tooltip } from "../ui/Tooltip";

const tones: Tone[] = ["neutral", "primary", "success", "warning", "error", "info"];

const alertSample: Record<Tone, string> = {
  neutral: "A neutral message for the user.",
  primary: "A primary message for the user.",
  success: "A success message for the user.",
  warning: "A warning for the user.",
  error: "An error message for the user.",
  info: "An information message for the user.",
};
const sample = "The quick brown fox jumps over the lazy dog";

function Section({ title, intro, children }: { title: string; intro?: string; children: ReactNode }) {
  return (
    <section className="qv-ds-section">
      <Card title={title}>
        {intro && <p className="text-muted-sm">{intro}</p>}
        {children}
      </Card>
    </section>
  );
}

function MeasuredHeading({ level, text }: { level: 1 | 2 | 3 | 4 | 5 | 6; text: string }) {
  const ref = useRef<HTMLHeadingElement>(null);
  const [measure, setMeasure] = useState("");
  useLayoutEffect(() => {
    if (!ref.current) return;
    const style = getComputedStyle(ref.current);
    setMeasure(`${style.fontWeight} · ${parseFloat(style.fontSize)}px`);
  }, []);
  const Heading = `h${level}` as const;
  return (
    <div className="d-flex align-items-baseline justify-content-between gap-3 border-bottom py-1">
      <Heading ref={ref} className="mb-0">
        {`h${level}. ${text}`}
      </Heading>
      <span className="text-caption qv-tabular">{measure}</span>
    </div>
  );
}

/** The living reference of the design tokens and the UI kit. */
export function DesignSystemPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  // Formatting and skippable confirmations follow the signed-in user's settings.
  useUserSettings();
  const [country, setCountry] = useState<SelectOption | null>(null);
  const [saving, setSaving] = useState(false);
  const [tab, setTab] = useState("overview");
  const [modalOpen, setModalOpen] = useState(false);
  const [promptOpen, setPromptOpen] = useState(false);
  const [selected, setSelected] = useState<number[]>([2]);
  const [due, setDue] = useState<string | null>("2026-03-07");
  const [alerts, setAlerts] = useState<Tone[]>(tones);
  const [confirmAnswer, setConfirmAnswer] = useState("");

  const countries: SelectOption[] = [
    { value: "NL", label: t("label.netherlands", { defaultValue: "Netherlands" }) },
    { value: "BE", label: t("label.belgium", { defaultValue: "Belgium" }) },
    { value: "DE", label: t("label.germany", { defaultValue: "Germany" }) },
  ];

  const save = () => {
    setSaving(true);
    window.setTimeout(() => setSaving(false), 1500);
  };

  const askToArchive = async () => {
    const confirmed = await confirm({
      title: t("label.archive_record", { defaultValue: "Archive this record?" }),
      body: t("label.archive_record_body", { defaultValue: "You can restore it later from the archive." }),
      confirmLabel: t("label.archive", { defaultValue: "Archive" }),
      skippable: true,
    });
    setConfirmAnswer(confirmed ? "confirmed" : "cancelled");
    if (confirmed) flash.success("flash.record_archived", "Record archived.");
  };

  const askToDelete = async () => {
    const confirmed = await confirm({
      title: t("label.delete_record", { defaultValue: "Delete this record?" }),
      body: t("label.delete_record_body", { defaultValue: "This cannot be undone." }),
      confirmLabel: t("label.delete", { defaultValue: "Delete" }),
      tone: "danger",
    });
    setConfirmAnswer(confirmed ? "confirmed" : "cancelled");
  };

  return (
    <main className="app-main">
      <PageHeader
        title={t("label.design_system", { defaultValue: "Design system" })}
        subtitle={t("label.design_system_subtitle", {
          defaultValue: "The colours, type and building blocks every page is made of.",
        })}
      />

      <div className="row g-4">
        <div className="col-xl-6">
          <Section title={t("label.typeface", { defaultValue: "Typeface" })}>
            <div className="qv-fs-display fw-semibold mb-2">Aa Bb Cc 0123</div>
            <div className="text-caption">{t("label.font_family", { defaultValue: "Font family" })}</div>
            <div className="fw-medium mb-1">Inter Variable</div>
            <p className="text-muted-sm">
              {t("label.typeface_note", { defaultValue: "Body and headings · self-hosted, works offline" })}
            </p>
            {(
              [
                [300, "fw-light"],
                [400, "fw-normal"],
                [500, "fw-medium"],
                [600, "fw-semibold"],
                [700, "fw-bold"],
              ] as const
            ).map(([weight, className]) => (
              <div key={weight} className={className}>
                {weight} · .{className} — {sample}
              </div>
            ))}
          </Section>

          <Section
            title={t("label.type_scale", { defaultValue: "Type scale" })}
            intro={t("label.type_scale_intro", {
              defaultValue:
                "One step per token; the body step follows the density setting. Use the class, never an inline font size.",
            })}
          >
            {["caption", "sm", "body", "subtitle", "title", "heading", "display"].map((step) => (
              <div key={step} className="d-flex align-items-baseline gap-3 py-1">
                <code className="text-caption w-140">.qv-fs-{step}</code>
                <span className={`qv-fs-${step} text-truncate`}>{sample}</span>
              </div>
            ))}
          </Section>

          <Section
            title={t("label.display_headings", { defaultValue: "Display headings" })}
            intro={t("label.display_headings_intro", {
              defaultValue:
                "For a number or a word that has to stand out — a dashboard figure, a landing page — never for a screen title.",
            })}
          >
            {[1, 2, 3, 4, 5, 6].map((level) => (
              <div key={level} className={`display-${level}`}>
                Display {level}
              </div>
            ))}
          </Section>

          <Section
            title={t("label.headings", { defaultValue: "Headings" })}
            intro={t("label.headings_intro", {
              defaultValue:
                "All HTML headings, h1 through h6, are available; .h1 to .h6 give the same look to another element. Sizes shown are what the browser renders.",
            })}
          >
            {([1, 2, 3, 4, 5, 6] as const).map((level) => (
              <MeasuredHeading
                key={level}
                level={level}
                text={t("label.typography_heading_sample", { defaultValue: "Quarterly revenue" })}
              />
            ))}
          </Section>

          <Section
            title={t("label.numbers", { defaultValue: "Numbers" })}
            intro={t("label.numbers_intro", {
              defaultValue:
                "The text font draws proportional digits; data tables switch to tabular digits, and .qv-tabular does the same elsewhere.",
            })}
          >
            <div className="row">
              <div className="col text-end">
                {["1,111.11", "8,808.80", "10,470.00"].map((figure) => (
                  <div key={figure}>{figure}</div>
                ))}
              </div>
              <div className="col text-end qv-tabular">
                {["1,111.11", "8,808.80", "10,470.00"].map((figure) => (
                  <div key={figure}>{figure}</div>
                ))}
              </div>
            </div>
          </Section>

          <Section title={t("label.blockquotes", { defaultValue: "Blockquotes" })}>
            <blockquote className="blockquote">
              <p>Simplicity is prerequisite for reliability.</p>
            </blockquote>
            <div className="d-flex flex-column gap-2">
              {tones.map((tone) => (
                <div key={tone} className="d-flex gap-2">
                  <div className={`qv-blockquote qv-blockquote-${tone} flex-1`}>
                    {tone} — <span className="text-caption">Finance team</span>
                  </div>
                  <div className={`qv-blockquote qv-blockquote-outline qv-blockquote-${tone} flex-1`}>
                    {tone} outline
                  </div>
                </div>
              ))}
            </div>
            <p className="qv-eyebrow mt-3 mb-0">Eyebrow text</p>
          </Section>
        </div>

        <div className="col-xl-6">
          <Section title={t("label.buttons", { defaultValue: "Buttons" })}>
            <div className="d-flex flex-wrap gap-2 mb-2">
              <Button variant="primary">Primary</Button>
              <Button variant="secondary">Secondary</Button>
              <Button variant="soft">{t("label.outline", { defaultValue: "Outline" })}</Button>
              <Button variant="control">Control</Button>
              <Button variant="ghost">Ghost</Button>
              <Button variant="danger">Danger</Button>
              <Button disabled>Disabled</Button>
            </div>
            <div className="d-flex flex-wrap gap-2 align-items-center">
              <Button size="sm">Small</Button>
              <Button variant="soft" iconStart={<i className="fas fa-plus" aria-hidden="true" />}>
                Icon start
              </Button>
              <Button variant="control" iconEnd={<i className="fas fa-arrow-right" aria-hidden="true" />}>
                Icon end
              </Button>
              <LoadingButton loading={saving} onClick={save}>
                {t("label.save_click_spinner", { defaultValue: "Save (click → spinner)" })}
              </LoadingButton>
              <IconButton icon={<i className="fas fa-pen" />} label="Edit" />
              <IconButton icon={<i className="fas fa-trash" />} label="Delete" variant="outline" />
              <IconButton icon={<i className="fas fa-check" />} label="Confirm" variant="primary" />
              <IconButton icon={<i className="fas fa-pen" />} label="Edit" size="sm" />
            </div>
          </Section>

          <Section title={t("label.fields", { defaultValue: "Fields" })}>
            <div className="qv-form-grid">
              <FormField label="E-mail" required help="We never share this.">
                <Input type="email" placeholder="name@example.com" />
              </FormField>
              <FormField label="Amount" error="Required.">
                <AmountInput prefix="€" id="ds-amount-required" />
              </FormField>
              <FormField label="Small" hint="sm">
                <Input size="sm" />
              </FormField>
              <FormField label="Price" hint="AmountInput">
                <AmountInput id="ds-amount" defaultValue="1234.5" />
              </FormField>
              <FormField label="Quantity" hint="whole count">
                <NumberInput id="ds-quantity" min={0} defaultValue="5" />
              </FormField>
              <FormField label="Country">
                <Select options={countries} value={country} onChange={setCountry} inputId="ds-country" />
              </FormField>
              <FormField label="Due date">
                <DateField value={due} onChange={setDue} id="ds-due" />
              </FormField>
              <FormField label="Notes" className="qv-form-grid-full">
                <Textarea rows={2} />
              </FormField>
            </div>
            <Switch label="Send a copy to me" inline />
            <Checkbox label="Remember this choice" />
            <FormSection
              title={t("label.form_sections_field_help", { defaultValue: "Form sections & field help" })}
            >
              <FormField label="Sale price" tip="tooltip.price_sell">
                <AmountInput />
              </FormField>
              <Switch label="Track stock" tip="tooltip.stock_quantity" />
              <Switch label="Inline switch" inline />
            </FormSection>
          </Section>

          <Section title={t("label.badges", { defaultValue: "Badges" })}>
            <div className="d-flex flex-wrap gap-2">
              {tones.map((tone) => (
                <Badge key={tone} tone={tone}>
                  {tone}
                </Badge>
              ))}
            </div>
          </Section>

          <Section title={t("label.alerts", { defaultValue: "Alerts" })}>
            {alerts.map((tone) => (
              <Alert
                key={tone}
                tone={tone}
                icon={<i className="fas fa-circle-info" aria-hidden="true" />}
                onDismiss={() => setAlerts((shown) => shown.filter((other) => other !== tone))}
              >
                {alertSample[tone]}
              </Alert>
            ))}
          </Section>

          <Section title={t("label.empty_state", { defaultValue: "Empty state" })}>
            <EmptyState
              icon="fa-inbox"
              title={t("label.nothing_here_yet", { defaultValue: "Nothing here yet" })}
              description={t("label.when_there_s_data_it_shows_here_this_is_", {
                defaultValue:
                  "When there's data, it shows here. This is the standard empty placeholder for lists.",
              })}
              action={
                <Button>{t("label.create_the_first_one", { defaultValue: "Create the first one" })}</Button>
              }
            />
          </Section>

          <Section title={t("label.menus_dialogs_toasts", { defaultValue: "Menus, dialogs and toasts" })}>
            <div className="d-flex flex-wrap gap-2 align-items-center mb-3">
              <Button variant="soft" onClick={() => flash.success("flash.saved", "Saved.")}>
                Success toast
              </Button>
              <Button variant="soft" onClick={() => flash.error("flash.not_saved", "Could not save.")}>
                Error toast
              </Button>
              <Button
                variant="soft"
                onClick={() =>
                  flash.info("flash.record_deleted", "Record deleted.", undefined, {
                    action: { label: "Undo", onClick: () => flash.info("flash.restored", "Restored.") },
                  })
                }
              >
                Toast with action
              </Button>
              <Button variant="control" onClick={() => void askToArchive()}>
                Archive (skippable)
              </Button>
              <Button variant="danger" onClick={() => void askToDelete()}>
                Delete record
              </Button>
              <span className="text-caption" data-testid="confirm-answer">
                {confirmAnswer}
              </span>
            </div>
            <div className="d-flex flex-wrap gap-2 align-items-center mb-3">
              <Button variant="control" onClick={() => setModalOpen(true)}>
                Open modal
              </Button>
              <Button variant="control" onClick={() => setPromptOpen(true)}>
                Rename
              </Button>
              <Tooltip label="Tooltips open on hover and keyboard focus.">
                <Button variant="ghost">Hover me</Button>
              </Tooltip>
              <RowActionsMenu
                actions={[
                  { key: "edit", label: "Edit", icon: "fa-pen", inline: true, onClick: () => undefined },
                  { key: "duplicate", label: "Duplicate", icon: "fa-copy", group: "Record" },
                  { key: "share", label: "Share on WhatsApp", icon: "fab fa-whatsapp", group: "Record" },
                  { key: "delete", label: "Delete", icon: "fa-trash", danger: true, divider: true },
                ]}
              />
              <RowActionsMenu
                trigger="toolbar"
                actions={[{ key: "export", label: "Export CSV", icon: "fa-file-csv" }]}
              />
              <BulkSelectionBar pageIds={[1, 2, 3]} selectedIds={selected} onChange={setSelected} />
            </div>
            <Tabs
              idPrefix="ds-tabs"
              active={tab}
              onChange={setTab}
              items={[
                { key: "overview", label: "Overview" },
                { key: "lines", label: "Lines", badge: 3 },
                { key: "warnings", label: "Warnings", badge: 2, badgeTone: "warning", startsGroup: true },
              ]}
            />
            <TabPanel idPrefix="ds-tabs" active={tab}>
              <Stepper
                steps={[{ label: "Upload" }, { label: "Map" }, { label: "Import" }]}
                current={1}
                reached={1}
              />
            </TabPanel>
          </Section>

          <Section title={t("label.data_and_privacy", { defaultValue: "Data, privacy and placeholders" })}>
            <div className="d-flex align-items-center gap-3 mb-3">
              <Avatar name="Ada Lovelace" />
              <Avatar name="Kestrane Demo BV" kind="company" size="lg" />
              <Avatar name="Grace" size="sm" />
              <span>
                {t("label.balance", { defaultValue: "Balance" })}:{" "}
                <Sensitive>
                  <span data-testid="sensitive-amount">{formatMoney(12345.675)}</span>
                </Sensitive>
              </span>
              <span className="text-caption">{formatDate(due)}</span>
            </div>
            <div className="data-table mb-3">
              <table>
                <thead>
                  <tr>
                    <th>Number</th>
                    <th>Customer</th>
                    <th className="text-end">Total</th>
                  </tr>
                </thead>
                <tbody>
                  {[
                    ["INV-0041", "Acme Trading", 1210],
                    ["INV-0042", "Northwind BV", 387.2],
                    ["INV-0043", "Globex Ltd", -121],
                  ].map(([number, customer, total]) => (
                    <tr key={number}>
                      <td>
                        <a href="#ds-table">{number}</a>
                      </td>
                      <td>{customer}</td>
                      <td className="text-end">
                        <Sensitive>{formatMoney(total)}</Sensitive>
                      </td>
                    </tr>
                  ))}
                </tbody>
              </table>
            </div>
            <SkeletonLines />
          </Section>
        </div>
      </div>

      <Modal
        show={modalOpen}
        onHide={() => setModalOpen(false)}
        title="Modal"
        footer={<Button onClick={() => setModalOpen(false)}>Close</Button>}
      >
        Modals take the large radius and the large shadow.
      </Modal>
      {promptOpen && (
        <PromptDialog
          title="Rename"
          label="Name"
          initialValue="Draft"
          validate={(value) => (value === "" ? "Required." : null)}
          onSubmit={() => setPromptOpen(false)}
          onCancel={() => setPromptOpen(false)}
        />
      )}
    </main>
  );
}
