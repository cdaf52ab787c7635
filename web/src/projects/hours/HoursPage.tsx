import { useQuery } from "@tanstack/react-query";
import { useState, type ReactNode } from "react";
import { RecordHeader, type RecordHeaderProps } from "../../foundation/navigation/RecordHeader";
import { Alert } from "../../foundation/ui/Badge";
import { projectChoicesQuery } from "../api/projects";
import { allHours, HoursChoiceFields, type HoursPeriod } from "./HoursChoiceFields";

export type HoursPageProps = {
  back: RecordHeaderProps["back"];
  /** The header's label; null: none. */
  label?: null;
  title: string;
  /** The heading of the card with the choice of hours. */
  heading: string;
  /** Keeps the radio buttons' ids apart from another page's. */
  idPrefix: string;
  allHoursLabel: string;
  accountId: string;
  projectId: string | undefined;
  /** Puts the chosen customer and project into the page's address. */
  onChoose: (next: { accountId?: string; projectId?: string }) => void;
  /** Shown in the card instead of the choice, when the page's address has chosen the hours. */
  notice?: ReactNode;
  /** Shown until a customer is chosen. */
  chooseCustomer: string;
  /** What the page does with the chosen customer's hours of the period. */
  children: (hours: HoursPeriod) => ReactNode;
};

/** A page that works on a customer's logged hours: the choice of customer, project and period, then its work. */
export function HoursPage({
  back,
  label,
  title,
  heading,
  idPrefix,
  allHoursLabel,
  accountId,
  projectId,
  onChoose,
  notice,
  chooseCustomer,
  children,
}: HoursPageProps) {
  const choices = useQuery(projectChoicesQuery());
  const [hours, setHours] = useState<HoursPeriod>(allHours);
  return (
    <div className="container-fluid py-3">
      <RecordHeader back={back} label={label} recordName={title} />
      <div className="card mb-3">
        <div className="card-body">
          <h2 className="h6">{heading}</h2>
          {notice ?? (
            <>
              {choices.isError ? <Alert tone="error">{choices.error.message}</Alert> : null}
              <HoursChoiceFields
                idPrefix={idPrefix}
                allHoursLabel={allHoursLabel}
                projects={choices.data ?? []}
                accountId={accountId}
                projectId={projectId}
                onChoose={onChoose}
                value={hours}
                onChange={setHours}
              />
            </>
          )}
        </div>
      </div>
      {accountId === "" ? <Alert tone="info">{chooseCustomer}</Alert> : children(hours)}
    </div>
  );
}
