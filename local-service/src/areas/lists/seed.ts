/** Seeded rows of the sample list: a few hundred business contacts with every kind of field. */
export type DemoRecord = {
  id: number;
  name: string;
  email: string;
  phone: string;
  city: string;
  country: string;
  status: "active" | "prospect" | "inactive";
  category: string;
  reference: string;
  balance: number;
  createdOn: string;
  note: string | null;
};

const firstWords = [
  "Alder",
  "Birch",
  "Cedar",
  "Delta",
  "Ember",
  "Fjord",
  "Granite",
  "Harbor",
  "Iris",
  "Juniper",
  "Kestrel",
  "Linden",
];
const secondWords = [
  "Trading",
  "Works",
  "Supplies",
  "Foods",
  "Logistics",
  "Design",
  "Studio",
  "Partners",
  "Motors",
  "Textiles",
  "Labs",
];
const cities = [
  ["Amsterdam", "NL"],
  ["Rotterdam", "NL"],
  ["Antwerp", "BE"],
  ["Berlin", "DE"],
  ["Mumbai", "IN"],
  ["Austin", "US"],
  ["Dubai", "AE"],
  ["Auckland", "NZ"],
] as const;
const statuses = ["active", "prospect", "inactive"] as const;
const categories = ["Retail", "Wholesale", "Services", "Manufacturing"];

export const demoRecordCount = 320;

// Notes that exports must carry safely: quotes, commas and line breaks, and text a spreadsheet would run.
const trickyNotes: Record<number, string> = {
  2: 'Said "hello", then\nleft',
  3: "=1+1",
  4: "@SUM(A1:A2)",
};

export function seedDemoRecords(): DemoRecord[] {
  const records: DemoRecord[] = [];
  for (let index = 0; index < demoRecordCount; index += 1) {
    const id = index + 1;
    const first = firstWords[index % firstWords.length] as string;
    const second = secondWords[Math.floor(index / firstWords.length) % secondWords.length] as string;
    const [city, country] = cities[(index * 7) % cities.length] as readonly [string, string];
    const day = new Date(Date.UTC(2024, 0, 1) + ((index * 37) % 730) * 86_400_000);
    records.push({
      id,
      name: `${first} ${second} ${id}`,
      email: `info${id}@${first.toLowerCase()}.example`,
      phone: `+31 20 ${String(1_000_000 + id * 173).slice(0, 7)}`,
      city,
      country,
      status: statuses[index % statuses.length] as DemoRecord["status"],
      category: categories[(index * 3) % categories.length] as string,
      reference: `REF-${String(id).padStart(4, "0")}`,
      balance: Math.round(((index * 7919) % 200_000) - 50_000) / 100,
      createdOn: day.toISOString().slice(0, 10),
      note: index % 5 === 0 ? null : (trickyNotes[id] ?? `Note ${id}`),
    });
  }
  return records;
}
