/** Mail the service would send: kept here so that tests can follow the links and codes. */
export type OutgoingMail = { to: string; kind: string; link?: string; code?: string };

const sent: OutgoingMail[] = [];

export function sendMail(mail: OutgoingMail): void {
  sent.push(mail);
}

export function sentMail(): OutgoingMail[] {
  return [...sent];
}

export function clearOutbox(): void {
  sent.length = 0;
}
